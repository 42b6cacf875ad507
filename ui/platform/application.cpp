#include "ui/platform/application.h"

#include <QApplication>
#include <QIconEngine>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstring>

#include "ui/controls/indicatorcache.h"
#include "ui/platform/fonts.h"
#include "ui/platform/heldkeys.h"
#include "ui/platform/platform.h"
#include "ui/platform/sharpartwork.h"

namespace quorvane {

namespace {

// Draws a standard icon of the base style, loading it only when first drawn.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, which_); }

private:
    const QIcon& icon()
    {
        if (icon_.isNull())
            icon_ = style_->standardIcon(which_);
        return icon_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
};

// The "Windows" style, except that the menu bar's overflow arrow, which this
// fixed-size window never shows, is not read from disk at every start (its
// images would pull in every image-format plugin).
class ClassicStyle final : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Each look of the option buttons' round indicator is drawn once.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorRadioButton)
            radioIndicators_.draw(baseStyle(), element, option, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // As in the classic toolkit, an option button or a check box takes a
    // click anywhere in its box, not only on its circle and caption.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        if (element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    // Disabled captions the classic way: dark grey, etched by the light
    // colour one pixel down and to the right; the base style's light grey
    // can hardly be read on the face.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text, QPalette::ColorRole textRole) const override
    {
        if (enabled || textRole == QPalette::NoRole || !proxy()->styleHint(SH_EtchDisabledText)) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        QPalette classic = palette;
        classic.setColor(palette.currentColorGroup(), textRole, kDisabledText);
        QProxyStyle::drawItemText(painter, rect, flags, classic, enabled, text, textRole);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Widget_Animation_Duration && !platform::widgetAnimations())
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static constexpr QRgb kDisabledText = 0xff808080;
    mutable IndicatorCache radioIndicators_;
};

}  // namespace

QString styleFromCommandLine(int argc, const char* const* argv)
{
    // The same reading as QApplication's own.
    QString style;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr || arg[0] != '-')
            continue;
        if (arg[1] == '-')
            ++arg;
        if (std::strncmp(arg, "-style=", 7) == 0)
            style = QString::fromLocal8Bit(arg + 7);
        else if (std::strcmp(arg, "-style") == 0 && i + 1 < argc)
            style = QString::fromLocal8Bit(argv[++i]);
    }
    return style;
}

void setUpApplication(const QString& commandLineStyle)
{
    // Registered again when a screen of ratio above 1 first shows a picture.
    // main withholds it before the application exists; this covers any other
    // caller.
    withholdSharpArtwork();
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    // A held key presses once, in every window of the program.
    qApp->installEventFilter(new HeldKeyGuard(qApp));
    // The classic look the layout was drawn for: frames with their caption
    // in the top edge, grey button faces. A style the user names on the
    // command line wins, if the toolkit has it.
    if (commandLineStyle.isEmpty() || !QStyleFactory::keys().contains(commandLineStyle, Qt::CaseInsensitive))
        QApplication::setStyle(new ClassicStyle);
    // The decimal separator is the one text the locale adds; main passes the
    // same to the window.
    fonts::install(QLocale().decimalPoint());
    // Message boxes and menus then read in the same face as the windows.
    QApplication::setFont(fonts::sansSerif(8.25));
    platform::afterApplication();
}

}  // namespace quorvane
