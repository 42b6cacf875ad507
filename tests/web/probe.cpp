// A window has no DOM a browser test could read: this test-only addition to
// the program lets the page's test script find widgets by object name and
// read what a player sees of them. It is linked into the test build only;
// the shipped site has none of it (a test checks that).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <emscripten.h>
#include <string>

namespace {

QObject* findIn(QObject* root, const QString& name)
{
    if (root->objectName() == name)
        return root;
    return root->findChild<QObject*>(name);
}

// "Name" is looked for in every top-level window, visible ones first;
// "Window/Name" only in the top-level window of that name.
QObject* findObject(const QString& path)
{
    QString window, name = path;
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        window = path.left(slash);
        name = path.mid(slash + 1);
    }
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const bool visibleOnly : {true, false}) {
        for (QWidget* top : tops) {
            if (visibleOnly != top->isVisible())
                continue;
            if (!window.isEmpty() && top->objectName() != window)
                continue;
            if (QObject* o = findIn(top, name))
                return o;
        }
    }
    return nullptr;
}

QString textOf(QObject* o)
{
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* box = qobject_cast<QMessageBox*>(o))
        return box->text();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->windowTitle();
    return {};
}

QJsonObject rectJson(const QRect& r)
{
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
            {QStringLiteral("w"), r.width()}, {QStringLiteral("h"), r.height()}};
}

std::string toJson(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

std::string inspect(const std::string& path)
{
    QObject* o = findObject(QString::fromStdString(path));
    if (!o)
        return toJson({{QStringLiteral("found"), false}});
    QJsonObject r{{QStringLiteral("found"), true},
                  {QStringLiteral("class"), QString::fromLatin1(o->metaObject()->className())},
                  {QStringLiteral("text"), textOf(o)}};
    if (auto* w = qobject_cast<QWidget*>(o)) {
        r[QStringLiteral("visible")] = w->isVisible();
        r[QStringLiteral("enabled")] = w->isEnabled();
        r[QStringLiteral("focus")] = w->hasFocus();
        r[QStringLiteral("title")] = w->window()->windowTitle();
        r[QStringLiteral("rect")] = rectJson(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            r[QStringLiteral("checked")] = b->isChecked();
        if (auto* l = qobject_cast<QLabel*>(o))
            r[QStringLiteral("hasPicture")] = !l->pixmap().isNull();
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        r[QStringLiteral("visible")] = a->isVisible();
        r[QStringLiteral("enabled")] = a->isEnabled();
        r[QStringLiteral("checked")] = a->isChecked();
    }
    return toJson(r);
}

// The top-level windows on the canvas, in stacking order of creation.
std::string windows()
{
    QJsonArray list;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        list.append(QJsonObject{
            {QStringLiteral("name"), top->objectName()},
            {QStringLiteral("class"), QString::fromLatin1(top->metaObject()->className())},
            {QStringLiteral("title"), top->windowTitle()},
            {QStringLiteral("modal"), top->isModal()},
            {QStringLiteral("active"), top->isActiveWindow()},
            {QStringLiteral("client"), rectJson(top->geometry())},
            {QStringLiteral("frame"), rectJson(top->frameGeometry())}});
    }
    QWidget* modal = QApplication::activeModalWidget();
    return toJson({{QStringLiteral("windows"), list},
                   {QStringLiteral("modal"), modal ? modal->objectName() : QString()},
                   {QStringLiteral("ratio"), qApp->devicePixelRatio()}});
}

// The widget as the program draws it, as a PNG in base64.
std::string grab(const std::string& path)
{
    auto* w = qobject_cast<QWidget*>(findObject(QString::fromStdString(path)));
    if (!w)
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    w->grab().save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

// Plain exports, not embind's: while a modal box's loop is suspended, an
// embind call returns a promise that settles only once the box has closed.
// The path comes in, and each answer goes out, through buffers of the
// program's own.
char pathIn[4096];
std::string answer;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* quorvane_probe_path()
{
    return pathIn;
}

EMSCRIPTEN_KEEPALIVE const char* quorvane_probe_inspect()
{
    answer = inspect(pathIn);
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* quorvane_probe_windows()
{
    answer = windows();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* quorvane_probe_grab()
{
    answer = grab(pathIn);
    return answer.c_str();
}

}  // extern "C"

// The page keeps the program's instance to itself; the test reaches the
// probe through one global.
EM_JS(void, publishProbe, (), {
    function ask(name, path) {
        if (path !== undefined)
            stringToUTF8(String(path), Module['_quorvane_probe_path'](), 4096);
        return UTF8ToString(Module['_quorvane_probe_' + name]());
    }
    globalThis.quorvaneProbe = {
        inspect: function(path) { return JSON.parse(ask('inspect', path)); },
        windows: function() { return JSON.parse(ask('windows')); },
        grab: function(path) { return ask('grab', path); }
    };
});

static const int probePublished = (publishProbe(), 0);
