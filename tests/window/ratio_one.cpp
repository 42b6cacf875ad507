// The main window on a screen of device pixel ratio 1, in a process of its
// own: the 2x artwork stays untouched.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLibraryInfo>
#include <QResource>
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

// Qt's JPEG decoder, a plugin loaded on the first JPEG read. The 2x pictures
// are the program's only JPEGs, so while it is not loaded none was decoded.
#ifdef _WIN32
const QString kJpegPlugin =
    QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/qjpeg.dll");

bool jpegDecoderLoaded()
{
    return GetModuleHandleW(reinterpret_cast<const wchar_t*>(
               QDir::toNativeSeparators(kJpegPlugin).utf16())) != nullptr;
}
#else
const QString kJpegPlugin =
    QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqjpeg.so");

bool jpegDecoderLoaded()
{
    void* handle = dlopen(QFile::encodeName(kJpegPlugin).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}
#endif

using RatioOneTest = WindowTest;

// Guards against a start-up or a reveal at ratio 1 that decodes, pages in or
// even registers the 2x artwork, or shows anything but the stored 142 x 250 picture:
// every picture of both lists is revealed, each the list's own pixmap.
TEST_F(RatioOneTest, ShowsTheStoredPicturesAndNeverDecodesThe2xArtwork)
{
    ASSERT_EQ(form->devicePixelRatio(), 1.0) << "run without QT_SCALE_FACTOR";
    ASSERT_TRUE(QFileInfo::exists(kJpegPlugin)) << kJpegPlugin.toStdString();
    for (int list : {0, 1}) {
        if (list != 0) {  // Tarot is the start's scenario
            random.push({0.0f});
            clickOption(option("optScenario", list));
        }
        clickOption(option("optName", 11));
        for (int pick = 0; pick < 12; ++pick) {
            random.push({ScriptedRandom::forPick(pick, 12)});
            click(child<QPushButton>(QStringLiteral("cmdAns")));
            ASSERT_EQ(shownPictureKey(), picture(list, pick + 1).cacheKey()) << list << " " << pick;
            form->repaint();
        }
    }
    EXPECT_EQ(boxes.shown.size(), 24u);
    EXPECT_FALSE(jpegDecoderLoaded());
    // Not even registered, so no look-up reads its resource tree.
    EXPECT_FALSE(QResource(QStringLiteral(":/pictures/tarot/01@2x.jpg")).isValid());
    EXPECT_FALSE(QResource(QStringLiteral(":/icons/icons@2x.qvpk")).isValid());

    // The probe sees a decoder once one is loaded.
    QImageReader(sharpPicturePath(Scenario::Tarot, 1)).read();
    EXPECT_TRUE(jpegDecoderLoaded());
}

}  // namespace
}  // namespace quorvane::testing
