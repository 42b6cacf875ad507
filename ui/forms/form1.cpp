#include "ui/forms/form1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QScreen>
#include <QWindow>
#include <vector>

#include "engine/catalogue.h"
#include "engine/stats.h"
#include "links/links.h"
#include "ui/controls/icons.h"
#include "ui/controls/imagelist.h"
#include "ui/controls/linklabel.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/messageboxes.h"
#include "ui/platform/fonts.h"

namespace quorvane {

namespace {

// Layout figures are twips; 15 to the pixel at 96 dots per inch.
int px(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// A flat frame without caption: a one-pixel border in the window-text
// colour. Only its top edge lies inside the window.
class FlatFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A push button whose caption wraps onto more lines when it is wider than
// the button, as the narrow "&Check My Ability" button needs.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        p.drawItemText(textRect, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
    }
};

// Label1 sizes itself to its caption, keeping its top-left corner. While it
// is hidden its size shows nowhere, so the fit waits until it is shown: the
// start-up then never loads the large number face.
class FittingLabel final : public QLabel {
public:
    using QLabel::QLabel;
    void setCaption(const QString& caption)
    {
        setText(caption);
        if (isVisible())
            adjustSize();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        adjustSize();
        QLabel::showEvent(event);
    }
};

// Captions are written as for a button: "&&" shows one "&".
QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(labelText(caption), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

LinkLabel* makeLink(const QString& name, const QString& caption, QWidget* parent, const QRect& geometry)
{
    auto* label = new LinkLabel(labelText(caption), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

Form1::Form1(RandomSource& random, Module1& module, Links& links, MessageBoxes& messageBoxes,
             Dialogs& dialogs, std::string decimalSeparator, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      links_(links), messageBoxes_(messageBoxes), dialogs_(dialogs),
      decimalSeparator_(std::move(decimalSeparator)),
      game_(*this, random, module, decimalSeparator_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvane v1.0"));
    setWindowIcon(appIcon());
    setFont(fonts::sansSerif(8.25));

    // ImageList1(0) and ImageList1(1); both name themselves.
    ImageList1_[0] = new ImageList(Scenario::Tarot, this);
    ImageList1_[1] = new ImageList(Scenario::SunSigns, this);

    createControls();
    createMenus();
    setStackingAndTabOrder();
    // The window takes the size of its menu bar and client area, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    game_.Form_Load();
}

Form1::~Form1() = default;

void Form1::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(7515), px(5550));
    setCentralWidget(client);

    cmdAns_ = new WrappingButton(QStringLiteral("&Check My Ability"), client);
    cmdAns_->setObjectName(QStringLiteral("cmdAns"));
    cmdAns_->setGeometry(twipRect(5820, 3840, 1395, 795));
    cmdAns_->setFont(fonts::sansSerif(9.75, true));
    cmdAns_->setAutoDefault(false);
    connect(cmdAns_, &QPushButton::clicked, this, [this] { game_.cmdAns_Click(); });

    Frame5_ = new FlatFrame(client);
    Frame5_->setObjectName(QStringLiteral("Frame5"));
    Frame5_->setGeometry(twipRect(-300, 4710, 9375, 1125));

    cmdReset_ = new QPushButton(QStringLiteral("Donate"), Frame5_);
    cmdReset_->setObjectName(QStringLiteral("cmdReset"));
    cmdReset_->setGeometry(twipRect(5550, 450, 1092, 312));
    cmdReset_->setFont(fonts::sansSerif(8.25, true));
    cmdReset_->setAutoDefault(false);
    // The cancel role: Esc presses "Donate" (Enter stays harmless while a
    // choice has the focus).
    cmdReset_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cmdReset_, &QPushButton::clicked, this, [this] { cmdReset_Click(); });

    cmdNav1_ = new QPushButton(QStringLiteral("Exit"), Frame5_);
    cmdNav1_->setObjectName(QStringLiteral("cmdNav(1)"));
    cmdNav1_->setGeometry(twipRect(6690, 450, 1092, 312));
    cmdNav1_->setAutoDefault(false);
    connect(cmdNav1_, &QPushButton::clicked, this, [this] { cmdNav_Click(1); });

    auto* label5 = makeLink(QStringLiteral("Label5"), QStringLiteral("Starloom. Click here to Visit Starloom"),
                            Frame5_, twipRect(390, 570, 5055, 255));
    label5->setFont(fonts::sansSerif(8.25, true, true));
    connect(label5, &LinkLabel::clicked, this, [this] { Label5_Click(); });
    Label5_ = label5;

    Label4_ = makeLabel(QStringLiteral("Label4"), QStringLiteral("This Software is made by"), Frame5_,
                        twipRect(3630, 360, 1770, 195));
    Label4_->adjustSize();

    auto* label3 = makeLink(QStringLiteral("Label3"), QStringLiteral("Click Here for more info on Co-branding."),
                            Frame5_, twipRect(780, 360, 2820, 195));
    label3->setFont(fonts::sansSerif(8.25, false, true));
    label3->adjustSize();
    connect(label3, &LinkLabel::clicked, this, [this] { Label3_Click(); });
    Label3_ = label3;

    Label2_ = makeLabel(QStringLiteral("Label2"),
                        QStringLiteral("Co-brand this software for your site.  Increase loyalty and "
                                       "traffic to your site. Put your site's name &&  link here."),
                        Frame5_, twipRect(390, 180, 7335, 435));
    Label2_->setWordWrap(true);

    Frame4_ = new QGroupBox(QStringLiteral("Choose Scenario"), client);
    Frame4_->setObjectName(QStringLiteral("Frame4"));
    Frame4_->setGeometry(twipRect(2520, 480, 2475, 1185));
    const char* const scenarioCaptions[] = {"Tarot", "Sun Signs", "Numbers"};
    const QRect scenarioRects[] = {twipRect(210, 240, 915, 285), twipRect(210, 525, 1125, 285),
                                   twipRect(210, 810, 1125, 285)};
    for (int i = 0; i < 3; ++i) {
        optScenario_[i] = new QRadioButton(QString::fromLatin1(scenarioCaptions[i]), Frame4_);
        optScenario_[i]->setObjectName(QStringLiteral("optScenario(%1)").arg(i));
        optScenario_[i]->setGeometry(scenarioRects[i]);
    }

    Frame3_ = new QGroupBox(QStringLiteral("Set Skill Level"), client);
    Frame3_->setObjectName(QStringLiteral("Frame3"));
    Frame3_->setGeometry(twipRect(5040, 480, 2475, 1185));
    const char* const skillCaptions[] = {"Beginner", "Intermediate", "Advanced"};
    const QRect skillRects[] = {twipRect(150, 300, 945, 225), twipRect(150, 585, 1185, 225),
                                twipRect(150, 870, 1065, 225)};
    for (int i = 0; i < 3; ++i) {
        optSkill_[i] = new QRadioButton(QString::fromLatin1(skillCaptions[i]), Frame3_);
        optSkill_[i]->setObjectName(QStringLiteral("optSkill(%1)").arg(i));
        optSkill_[i]->setGeometry(skillRects[i]);
    }

    Frame2_ = new QGroupBox(QStringLiteral("Select An Option"), client);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    Frame2_->setGeometry(twipRect(2520, 1710, 4995, 1875));
    for (int i = 0; i < 12; ++i) {
        optName_[i] = new QRadioButton(QStringLiteral("name"), Frame2_);
        optName_[i]->setObjectName(QStringLiteral("optName(%1)").arg(i));
        optName_[i]->setGeometry(twipRect(i / 6 == 0 ? 150 : 2460, 270 + 255 * (i % 6), 1785, 225));
    }

    Frame1_ = new QGroupBox(QStringLiteral("Picture"), client);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(twipRect(0, 480, 2475, 4185));

    // A black box; its flat one-pixel border is black too. The picture sits
    // at its own size in the top-left corner inside the border.
    Picture1_ = new QLabel(Frame1_);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setGeometry(twipRect(150, 300, 2160, 3780));
    Picture1_->setContentsMargins(1, 1, 1, 1);
    Picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1_->setAutoFillBackground(true);
    {
        QPalette pal = Picture1_->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        Picture1_->setPalette(pal);
    }
    Picture1_->setFont(fonts::verdana(72, true));

    Label1_ = new FittingLabel(QStringLiteral("HH"), Picture1_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setGeometry(twipRect(270, 1170, 1620, 1170));
    Label1_->setFont(fonts::verdana(48, true));
    Label1_->setAutoFillBackground(true);
    {
        QPalette pal = Label1_->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        Label1_->setPalette(pal);
    }
    Label1_->hide();

    auto* label6 = makeLink(QStringLiteral("Label6"),
                            QStringLiteral("The Most Popular Online Mystic Forum. Best Resource For "
                                           "Everything Mystic. Visit Starloom Now"),
                            client, twipRect(1350, 0, 5070, 465));
    label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label6->setWordWrap(true);
    label6->setFont(fonts::sansSerif(8.25, true, true));
    connect(label6, &LinkLabel::clicked, this, [this] { Label6_Click(); });
    Label6_ = label6;

    lblInfo_ = makeLabel(QStringLiteral("lblInfo"), QString(), client, twipRect(2940, 4260, 2385, 285));
    lblInfo_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    lblScore_ = makeLabel(QStringLiteral("lblScore"), QStringLiteral("0% Correct"), client,
                          twipRect(2940, 3810, 2355, 255));
    lblScore_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblScore_->setFont(fonts::sansSerif(9.75, true));

    // One exclusive group per frame. The engine relies on a selection running
    // its group's handler at once, nested inside the selecting call.
    const std::array<QGroupBox*, 3> frames = {Frame4_, Frame3_, Frame2_};
    for (int g = 0; g < 3; ++g) {
        groups_[g] = new QButtonGroup(frames[g]);
        groups_[g]->setExclusive(true);
        // Runs after the option's own handler, so the engine sees the
        // selection first.
        connect(groups_[g], &QButtonGroup::buttonToggled, this, [this, g] { updateTabStop(groups_[g]); });
    }
    for (int i = 0; i < 3; ++i) {
        groups_[0]->addButton(optScenario_[i], i);
        connect(optScenario_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                game_.optScenario_Click(static_cast<Integer>(i));
        });
        groups_[1]->addButton(optSkill_[i], i);
        connect(optSkill_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                game_.optSkill_Click(static_cast<Integer>(i));
        });
    }
    for (int i = 0; i < 12; ++i) {
        groups_[2]->addButton(optName_[i], i);
        connect(optName_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                game_.optName_Click(static_cast<Integer>(i));
        });
    }
    // As created, Beginner is the one selected option. Form_Load relies
    // on Advanced, Tarot and the first choice being unselected. No handler is
    // connected to anything that runs before Form_Load.
    {
        const QSignalBlocker block(optSkill_[0]);
        optSkill_[0]->setChecked(true);
    }
    for (QButtonGroup* group : groups_)
        updateTabStop(group);
}

void Form1::updateTabStop(QButtonGroup* group)
{
    // One tab stop per option group: its selected option, or its first one
    // while none is selected. The arrow keys move within the group.
    QAbstractButton* stop = group->checkedButton();
    if (!stop)
        stop = group->button(0);
    for (QAbstractButton* b : group->buttons()) {
        const Qt::FocusPolicy policy = b->focusPolicy();
        b->setFocusPolicy(b == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                    : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void Form1::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    auto command = [this](QMenu* menu, const char* name, const char* caption, void (Form1::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    auto submenu = [this](QWidget* parentMenu, const char* name, const char* caption) {
        auto* menu = new QMenu(QString::fromLatin1(caption), parentMenu);
        menu->setObjectName(QString::fromLatin1(name));
        // A popup is a window of its own and inherits no font.
        menu->setFont(font());
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* mnufile = submenu(bar, "mnufile", "File");
    bar->addMenu(mnufile);
    QMenu* mnuCS = submenu(mnufile, "mnuCS", "Choose Scenario");
    mnufile->addMenu(mnuCS);
    markedEntries_[int(MenuMark::mnuTarot)] = command(mnuCS, "mnuTarot", "Tarot", &Form1::mnuTarot_Click);
    markedEntries_[int(MenuMark::mnuSunsigns)] =
        command(mnuCS, "mnuSunsigns", "Sun Signs", &Form1::mnuSunsigns_Click);
    markedEntries_[int(MenuMark::mnuNumbers)] =
        command(mnuCS, "mnuNumbers", "Numbers", &Form1::mnuNumbers_Click);
    QMenu* mnuSkill = submenu(mnufile, "mnuSkill", "Skill Level");
    mnufile->addMenu(mnuSkill);
    markedEntries_[int(MenuMark::mnuSkill0)] =
        command(mnuSkill, "mnuSkill0", "Beginner", &Form1::mnuSkill0_Click);
    markedEntries_[int(MenuMark::mnuSkill1)] =
        command(mnuSkill, "mnuSkill1", "Intermediate", &Form1::mnuSkill1_Click);
    markedEntries_[int(MenuMark::mnuSkill2)] =
        command(mnuSkill, "mnuSkill2", "Advanced", &Form1::mnuSkill2_Click);
    separator(mnufile, "mnublan");
    command(mnufile, "mnuG", "Check My Ability", &Form1::mnuG_Click);
    separator(mnufile, "mnubla");
    command(mnufile, "mnuexit", "Exit", &Form1::mnuexit_Click);

    QMenu* mnuHelp = submenu(bar, "mnuHelp", "Help");
    bar->addMenu(mnuHelp);
    command(mnuHelp, "mnuH", "Online Help", &Form1::mnuH_Click);
    command(mnuHelp, "mnuurl", "Visit Us Online", &Form1::mnuurl_Click);
    separator(mnuHelp, "sep2");
    command(mnuHelp, "mnuCheckUpdate", "Check For Update", &Form1::mnuCheckUpdate_Click);
    separator(mnuHelp, "mnublank");
    command(mnuHelp, "mnusoft", "About Software", &Form1::mnusoft_Click);

    // A command directly on the bar, with no menu under it.
    QAction* mnuDonate = bar->addAction(QStringLiteral("Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
    connect(mnuDonate, &QAction::triggered, this, &Form1::mnuDonate_Click);

    // Checkable so the menu draws the mark; choosing an entry toggles a
    // checkable action, so the engine's last mark is put back first.
    for (int m = 0; m < 6; ++m) {
        QAction* entry = markedEntries_[m];
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, m] { markedEntries_[m]->setChecked(marks_[m]); },
                Qt::DirectConnection);
    }
}

void Form1::setStackingAndTabOrder()
{
    // Listed top-most first within each container; Qt stacks later siblings
    // above earlier ones, so raise them in reverse.
    std::vector<QWidget*> stacking = {cmdAns_, Frame5_, cmdReset_, cmdNav1_, Label5_, Label4_, Label3_,
                                      Label2_, Frame4_, optScenario_[2], optScenario_[1], optScenario_[0],
                                      Frame3_, optSkill_[2], optSkill_[1], optSkill_[0], Frame2_};
    for (int i = 11; i >= 0; --i)
        stacking.push_back(optName_[i]);
    for (QWidget* w : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Picture1_),
                       static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label6_),
                       static_cast<QWidget*>(lblInfo_), static_cast<QWidget*>(lblScore_)})
        stacking.push_back(w);
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
        (*it)->raise();

    // Frames, labels and the picture box never take the focus.
    std::vector<QWidget*> tabs = {optScenario_[0], optScenario_[1], optScenario_[2],
                                  optSkill_[0],    optSkill_[1],    optSkill_[2]};
    for (QRadioButton* choice : optName_)
        tabs.push_back(choice);
    tabs.push_back(cmdAns_);
    tabs.push_back(cmdReset_);
    tabs.push_back(cmdNav1_);
    for (std::size_t i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
    // The window opens with the focus on the first tab stop, not on the
    // first button created.
    tabs.front()->setFocus();
}

QRadioButton* Form1::option(OptionGroup group, Integer index) const
{
    switch (group) {
    case OptionGroup::optScenario:
        return optScenario_.at(index);
    case OptionGroup::optSkill:
        return optSkill_.at(index);
    case OptionGroup::optName:
        break;
    }
    return optName_.at(index);
}

// Board ----------------------------------------------------------------

void Form1::setChoiceCaption(Integer i, const std::string& text)
{
    // Captions are plain text; a lone "&" must not become an access key.
    optName_.at(i)->setText(QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

std::string Form1::choiceCaption(Integer i) const
{
    return optName_.at(i)->text().replace(QLatin1String("&&"), QLatin1String("&")).toStdString();
}

void Form1::setCaption(TextLabel label, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    switch (label) {
    case TextLabel::Label1:
        static_cast<FittingLabel*>(Label1_)->setCaption(caption);
        updatePictureName();
        break;
    case TextLabel::lblScore:
        lblScore_->setText(caption);
        updateChanceTip();
        break;
    case TextLabel::lblInfo:
        lblInfo_->setText(caption);
        updateChanceTip();
        break;
    }
}

void Form1::updateChanceTip()
{
    // Only what the labels and the skill level already show: hits, tries
    // and the number of choices.
    const std::array<int, 3> key = {game_.intCorrect(), game_.intTries(), game_.intChoices()};
    if (key == tipFor_)
        return;
    tipFor_ = key;
    const QString tip =
        key[1] > 0 ? QString::fromStdString(chanceToolTip(key[0], key[1], key[2], decimalSeparator_))
                   : QString();
    for (QLabel* label : {lblScore_, lblInfo_}) {
        label->setToolTip(tip);
        // The tip is the labels' accessible description; a screen reader
        // that read the old one must hear of the change.
        QAccessibleEvent changed(label, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Form1::updatePictureName()
{
    // Label1 lies over the box; while it shows, the box shows its number.
    Picture1_->setAccessibleName(!Label1_->isHidden() ? Label1_->text() : pictureItem_);
}

void Form1::setValue(OptionGroup group, Integer index, bool selected)
{
    QRadioButton* button = option(group, index);
    if (selected) {
        // Runs the group's handler through toggled(true) before returning.
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* buttons = button->group();
    buttons->setExclusive(false);
    button->setChecked(false);
    buttons->setExclusive(true);
}

bool Form1::value(OptionGroup group, Integer index) const
{
    return option(group, index)->isChecked();
}

void Form1::setChoiceEnabled(Integer i, bool enabled)
{
    optName_.at(i)->setEnabled(enabled);
}

void Form1::setLabel1Visible(bool visible)
{
    Label1_->setVisible(visible);
    updatePictureName();
}

void Form1::showPicture(Scenario list, Integer number)
{
    shownImage_ = &ImageList1_.at(static_cast<int>(list))->ListImages().Item(number);
    // On a high-density screen, the picture made from the 2x artwork.
    const QPixmap& picture = shownImage_->PictureFor(Picture1_->devicePixelRatio());
    Picture1_->setPixmap(picture);
    // The box takes the picture's size plus its border, keeping its corner.
    Picture1_->resize(picture.deviceIndependentSize().toSize() + QSize(2, 2));
    // Picture i + 1 is item i.
    pictureItem_ = QString::fromStdString(itemCaption(list, number - 1));
    updatePictureName();
}

void Form1::clearPicture()
{
    shownImage_ = nullptr;
    Picture1_->clear();
    pictureItem_.clear();
    updatePictureName();
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (followsScreen_ || windowHandle() == nullptr)
        return;
    followsScreen_ = true;
    // The picture made for the density of the screen the window opened on,
    // and again after every move to another screen.
    auto fitPicture = [this] {
        if (shownImage_ == nullptr)
            return;
        const QPixmap& picture = shownImage_->PictureFor(Picture1_->devicePixelRatio());
        if (picture.cacheKey() != Picture1_->pixmap().cacheKey())
            Picture1_->setPixmap(picture);
    };
    connect(windowHandle(), &QWindow::screenChanged, this, fitPicture);
    fitPicture();
}

void Form1::setMenuChecked(MenuMark entry, bool checked)
{
    const int m = static_cast<int>(entry);
    marks_[m] = checked;
    markedEntries_[m]->setChecked(checked);
}

void Form1::messageBox(const std::string& text, MessageIcon icon, const std::string& title)
{
    // The score labels take no focus, so a screen reader would never reach
    // them: every box carries their texts for it.
    QStringList score;
    for (const QLabel* label : {lblScore_, lblInfo_})
        if (!label->text().isEmpty())
            score << label->text();
    messageBoxes_.show(this, QString::fromStdString(text), icon, QString::fromStdString(title),
                       score.join(QLatin1Char('\n')));
    takeBackKeyboard();
}

void Form1::showHint()
{
    dialogs_.showHint(this);
    takeBackKeyboard();
}

void Form1::takeBackKeyboard()
{
    // Not every window system hands the keys back to this window when a
    // modal window closes (the hint has no owner, for its own task-bar
    // button); a player without a mouse could not go on.
    if (isVisible() && !QApplication::activeWindow())
        activateWindow();
}

// Routing ----------------------------------------------------------------

void Form1::mnuTarot_Click() { optScenario_[0]->setChecked(true); }
void Form1::mnuSunsigns_Click() { optScenario_[1]->setChecked(true); }
void Form1::mnuNumbers_Click() { optScenario_[2]->setChecked(true); }
void Form1::mnuSkill0_Click() { optSkill_[0]->setChecked(true); }
void Form1::mnuSkill1_Click() { optSkill_[1]->setChecked(true); }
void Form1::mnuSkill2_Click() { optSkill_[2]->setChecked(true); }
void Form1::mnuG_Click() { game_.cmdAns_Click(); }
void Form1::mnuexit_Click() { close(); }
void Form1::cmdNav_Click(Integer /*index*/) { mnuexit_Click(); }
void Form1::mnuH_Click() { links_.OpenHelpPage(); }
void Form1::mnuurl_Click() { links_.OpenHomePage(); }
void Form1::mnuCheckUpdate_Click() { links_.OpenUpdatePage(); }
void Form1::mnusoft_Click() { dialogs_.showAbout(); }
void Form1::mnuDonate_Click() { links_.OpenDonatePage(); }
void Form1::cmdReset_Click() { links_.OpenDonatePage(); }
void Form1::Label3_Click() { links_.OpenCoBrandPage(); }
void Form1::Label5_Click() { links_.OpenHomePage(); }
void Form1::Label6_Click() { links_.OpenHomePage(); }

}  // namespace quorvane
