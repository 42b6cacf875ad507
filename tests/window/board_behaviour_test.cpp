// The engine's board behaviour tests, run against the real window.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "tests/shared/board_behaviour_tests.h"
#include "tests/window/doubles.h"
#include "ui/controls/imagelist.h"
#include "ui/forms/form1.h"

namespace quorvane::testing {
namespace {

// Runs the shared board behaviour suite against the real Form1 window, built on recording doubles.
// Form1Harness drives the window by clicking widgets found by object name, and reads state back
// from labels, radio buttons, menu actions and what the doubles recorded. An application-wide
// event filter collects, in order, each enabled change of an optName(n) button. clearRecords
// empties those changes and the doubles' records together, so later checks see only what follows.
const char* markName(MenuMark m)
{
    // MenuMark's integer value picks the entry, so this table's order must follow the enum's.
    static const char* const names[] = {"mnuTarot", "mnuSunsigns", "mnuNumbers", "mnuSkill0", "mnuSkill1", "mnuSkill2"};
    return names[static_cast<int>(m)];
}

// Form1 on recording doubles, driven through its widgets. Enabled changes are
// watched application-wide so that those made by Form_Load, inside the
// window's constructor, are seen too.
class Form1Harness final : public BoardHarness, public QObject {
public:
    Form1Harness() { qApp->installEventFilter(this); }
    ~Form1Harness() override
    {
        // Removing the filter first keeps enabled changes made while the window is torn down out
        // of enabledChanges_.
        qApp->removeEventFilter(this);
        form_.reset();
    }

    void start() override
    {
        // Form1 holds the doubles declared above form_, so they are still alive while it is reset.
        // The last argument is the decimal separator; "," makes the score tip print "8,3 %".
        form_ = std::make_unique<Form1>(random_, module_, links_, boxes_, dialogs_, ".");
        form_->show();
        // Waiting for exposure lets mouse clicks land and isVisible answer as on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    Game& game() override { return form_->game(); }
    ScriptedRandom& random() override { return random_; }
    Module1& module() override { return module_; }

    void userSelect(OptionGroup group, int index) override
    {
        QRadioButton* b = option(group, index);
        // The click lands 6 pixels in from the left edge, half-way down, where the button's
        // indicator sits.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void userCheck() override
    {
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("cmdAns")), Qt::LeftButton);
    }

    std::string caption(TextLabel label) const override
    {
        static const char* const names[] = {"Label1", "lblScore", "lblInfo"};
        return form_->findChild<QLabel*>(QLatin1String(names[static_cast<int>(label)]))->text().toStdString();
    }
    std::string choiceCaption(int i) const override
    {
        return option(OptionGroup::optName, i)->text().toStdString();
    }
    bool selected(OptionGroup group, int index) const override { return option(group, index)->isChecked(); }
    bool choiceEnabled(int i) const override { return option(OptionGroup::optName, i)->isEnabled(); }
    bool label1Visible() const override
    {
        return form_->findChild<QLabel*>(QStringLiteral("Label1"))->isVisible();
    }
    std::optional<PictureRef> picture() const override
    {
        const QPixmap shown = form_->findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap();
        if (shown.isNull())
            return std::nullopt;
        // Scenario's integer value is the suffix of the image list's object name, e.g. Tarot's
        // list is ImageList1(n) with n its value.
        for (Scenario list : {Scenario::Tarot, Scenario::SunSigns}) {
            auto* images = form_->findChild<ImageList*>(QStringLiteral("ImageList1(%1)").arg(static_cast<int>(list)));
            // Pictures are matched by pixmap cache key, not by pixels. The PictureRef index is
            // 1-based, running from 1 to 12.
            for (int n = 1; n <= 12; ++n)
                if (images->ListImages().Item(static_cast<Integer>(n)).Picture().cacheKey() == shown.cacheKey())
                    return PictureRef{list, n};
        }
        // A pixmap matching none of the 24 stored pictures is a test failure, not an empty
        // picture.
        ADD_FAILURE() << "Picture1 shows a picture of no list";
        return std::nullopt;
    }
    bool menuChecked(MenuMark entry) const override
    {
        return form_->findChild<QAction*>(QLatin1String(markName(entry)))->isChecked();
    }
    std::vector<MessageRecord> messages() const override
    {
        std::vector<MessageRecord> records;
        for (const ShownBox& b : boxes_.shown)
            records.push_back({b.text.toStdString(), b.icon,
                               b.title.isEmpty() ? std::string("Quorvane") : b.title.toStdString()});
        return records;
    }
    int hintsShown() const override { return dialogs_.hints; }
    std::vector<std::pair<int, bool>> enabledChanges() const override { return enabledChanges_; }
    void clearRecords() override
    {
        boxes_.shown.clear();
        dialogs_.hints = 0;
        enabledChanges_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            // The pattern captures the index, e.g. "optName(7)" gives 7. Every other widget is
            // ignored.
            static const QRegularExpression choice(QStringLiteral("^optName\\((\\d+)\\)$"));
            const auto match = choice.match(watched->objectName());
            if (match.hasMatch())
                enabledChanges_.emplace_back(match.captured(1).toInt(), static_cast<QWidget*>(watched)->isEnabled());
        }
        // Returning false lets every event go on to its widget.
        return false;
    }

private:
    QRadioButton* option(OptionGroup group, int index) const
    {
        // Object names take the form group(index), e.g. "optSkill(2)".
        auto* b = form_->findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(QLatin1String(groupName(group))).arg(index));
        EXPECT_NE(b, nullptr);
        return b;
    }

    ScriptedRandom random_;
    Module1 module_;
    RecordingUrlOpener opener_;
    Links links_{opener_};
    RecordingMessageBoxes boxes_;
    CountingDialogs dialogs_;
    std::unique_ptr<Form1> form_;
    std::vector<std::pair<int, bool>> enabledChanges_;
};

std::unique_ptr<BoardHarness> makeForm1Harness()
{
    return std::make_unique<Form1Harness>();
}

}  // namespace

// Each BoardBehaviour test gets this window's harness from makeForm1Harness.
INSTANTIATE_TEST_SUITE_P(Form1, BoardBehaviour, ::testing::Values(&makeForm1Harness));

}  // namespace quorvane::testing
