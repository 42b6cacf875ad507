// Compiles the program's Windows resource script with the MinGW resource
// compiler and reads back what the program file would carry.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <map>
#include <utility>

#include "icon_files.h"

namespace {

struct Resource {
    int type = 0, name = 0;
    QByteArray data;
};

// Resources of a .res file that are named by number.
std::vector<Resource> readRes(const QByteArray& f) {
    std::vector<Resource> out;
    int at = 0;
    while (at + 32 <= f.size()) {
        const int dataSize = int(le32(f, at)), headerSize = int(le32(f, at + 4));
        Resource r;
        int p = at + 8;
        auto readId = [&](int& id) {
            if (le16(f, p) == 0xFFFF) {
                id = le16(f, p + 2);
                p += 4;
            } else {
                id = -1;
                while (le16(f, p) != 0)
                    p += 2;
                p += 2;
            }
        };
        readId(r.type);
        readId(r.name);
        r.data = f.mid(at + headerSize, dataSize);
        if (dataSize > 0)
            out.push_back(r);
        at += headerSize + ((dataSize + 3) & ~3);
    }
    return out;
}

QByteArray utf16(const QString& s) {
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), int(s.size()) * 2);
}

// The value stored under `key` in a version resource's string table.
QString versionString(const QByteArray& v, const QString& key) {
    int p = v.indexOf(utf16(key) + QByteArray(2, '\0'));
    if (p < 0)
        return QStringLiteral("<missing>");
    p += int(key.size() + 1) * 2;
    p = (p + 3) & ~3;
    QString value;
    while (p + 1 < v.size() && le16(v, p) != 0) {
        value.append(QChar(le16(v, p)));
        p += 2;
    }
    return value;
}

class WindowsResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string command = std::string("\"") + QUORVANE_WINDRES + "\" --preprocessor=\"" +
                                    QUORVANE_RC_PREPROCESSOR + "\" -i \"" + QUORVANE_RC_SCRIPT +
                                    "\" -O res -o \"" + QUORVANE_RC_OUTPUT + "\"";
        QFile::remove(QString::fromUtf8(QUORVANE_RC_OUTPUT));
        status = std::system(command.c_str());
        QFile out(QString::fromUtf8(QUORVANE_RC_OUTPUT));
        if (out.open(QIODevice::ReadOnly))
            for (auto& r : readRes(out.readAll()))
                resources[{r.type, r.name}] = r.data;
    }
    static QByteArray get(int type, int name) {
        auto it = resources.find({type, name});
        return it == resources.end() ? QByteArray() : it->second;
    }
    static inline int status = -1;
    static inline std::map<std::pair<int, int>, QByteArray> resources;
};

constexpr int RT_ICON = 3, RT_GROUP_ICON = 14, RT_VERSION = 16;

// Guards against a resource script that the resource compiler rejects
// (binutils-mingw-w64-x86-64 provides x86_64-w64-mingw32-windres).
TEST_F(WindowsResources, ScriptCompiles) {
    EXPECT_EQ(status, 0) << "windres failed: " << QUORVANE_WINDRES;
    EXPECT_FALSE(resources.empty());
}

// Guards against a program file icon that differs from the window icon or
// is numbered otherwise: icon group 1 holds images 30001 (32 x 32, 8 bits)
// and 30002 (16 x 16, 4 bits), the very images of the application icon.
TEST_F(WindowsResources, IconGroupOneHoldsTheApplicationIconAs30001And30002) {
    QFile ico(QStringLiteral(QUORVANE_ICONS_DIR "/quorvane.ico"));
    ASSERT_TRUE(ico.open(QIODevice::ReadOnly));
    const auto images = readIcoFile(ico.readAll());
    ASSERT_EQ(images.size(), 2u);

    const QByteArray group = get(RT_GROUP_ICON, 1);
    ASSERT_EQ(group.size(), 6 + 2 * 14);
    EXPECT_EQ(le16(group, 2), 1);
    ASSERT_EQ(le16(group, 4), 2);
    const int ids[2] = {30001, 30002};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(ids[i]);
        const int e = 6 + 14 * i;
        EXPECT_EQ(uchar(group[e]), images[size_t(i)].width);
        EXPECT_EQ(le16(group, e + 6), images[size_t(i)].bitCount);
        EXPECT_EQ(le16(group, e + 12), ids[i]);
        const QByteArray image = get(RT_ICON, ids[i]);
        EXPECT_EQ(int(le32(group, e + 8)), image.size());
        EXPECT_EQ(image, images[size_t(i)].data);
    }
}

// Guards against wrong version numbers or product name in the program file.
TEST_F(WindowsResources, VersionResourceSays1000AndQuorvane) {
    const QByteArray v = get(RT_VERSION, 1);
    ASSERT_FALSE(v.isEmpty());
    const int fixed = v.indexOf(QByteArray::fromHex("bd04effe"));
    ASSERT_GE(fixed, 0);
    EXPECT_EQ(le32(v, fixed + 8), 0x00010000u);   // file version 1.0
    EXPECT_EQ(le32(v, fixed + 12), 0x00000000u);  // .0.0
    EXPECT_EQ(le32(v, fixed + 16), 0x00010000u);  // product version 1.0
    EXPECT_EQ(le32(v, fixed + 20), 0x00000000u);  // .0.0
    EXPECT_EQ(versionString(v, "FileVersion"), "1.00");
    EXPECT_EQ(versionString(v, "ProductVersion"), "1.00");
    EXPECT_EQ(versionString(v, "ProductName"), "Quorvane");
}

}  // namespace
