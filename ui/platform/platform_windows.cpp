#include "ui/platform/platform.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

// Windows would otherwise dress the windows in the system's colours and give
// menus, message boxes and tips the system's faces, and its own rasteriser
// spaces the carried faces differently at these small sizes: a caption
// wraps elsewhere and a fitted label changes width. The program draws its
// carried faces with the toolkit's FreeType engine, hinted as Linux hints
// them, and the toolkit's own palette, so that the windows match the Linux
// ones pixel for pixel at 96 dots per inch.
namespace quorvane::platform {

void beforeApplication()
{
    QApplication::setDesktopSettingsAware(false);
    // The platform's FreeType engine, unless the user or a test names a
    // platform (QT_QPA_PLATFORM, or -platform, which wins over it).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void afterApplication()
{
    // The palette Linux gets from the toolkit when no desktop theme is set.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion)
        QApplication::setPalette(fusion->standardPalette());
}

QFont::HintingPreference faceHinting()
{
    // Debian's font rules hint lightly: vertically only.
    return QFont::PreferVerticalHinting;
}

bool widgetAnimations()
{
    return true;
}

bool keyPressRepeats()
{
    // The toolkit marks repeats here (heldkeys.cpp reads them).
    return false;
}

}  // namespace quorvane::platform
