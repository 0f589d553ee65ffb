/*
 * Tests of the quality-limit dialog. Each test builds a QualiEinstellen editor for one parameter
 * over a fixed channel list and station limits. A ScriptedInteraction records messages and answers
 * instead of showing them. The editor is wrapped in TQualiEinstellenDialog1, driven through its
 * widgets with QTest, and both the widgets and the editor's limits are checked. The last two tests
 * call ZeigeQualiEinstellen on a sessions.ini in a temporary folder, using whenModal to act inside
 * the modal dialog. They check that the file changes only on OK and that a malformed entry gives
 * an error message instead of a dialog.
 */
#include "common/messages.h"
#include "modal_dialogs.h"
#include "qc/quali_einstellen.h"
#include "screenshot.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/limit_spin_edit.h"
#include "ui/qt_text.h"
#include "ui/quali_einstellen_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using velmo::LimitKind;
using velmo::QualiEinstellen;
using velmo::QualityLimits;
using velmo::testing::button;
using velmo::testing::screenshot;
using velmo::testing::ScriptedInteraction;
using velmo::testing::whenModal;
using velmo::ui::qs;
using velmo::ui::TQualiEinstellenDialog1;

namespace {

// Channel names are five characters wide with trailing spaces, and every comparison below uses
// that exact text, e.g. "gs   ".
const std::vector<std::string> kChannels = {"wr   ", "wg   ", "t2m  ", "rf   ",
                                            "akku ", "gs   ", "QFN  "};

// Fills slot 3 and slot 7; the tests below show that slot 3 belongs to "Lufttemperatur 1" and slot
// 7 to "Rel. Feuchte", while other parameters start empty.
QualityLimits stationLimits() {
    QualityLimits limits;
    // Fields are channel, lower, upper and variability, then the assigned channels; the first test
    // reads -37, 43 and 10 back in that order.
    limits.entry(3) = {"t2m  ", "-37", "43", "10", {"wr   "}};
    limits.entry(7) = {"rf   ", "3", "100", "50", {}};
    limits.status = {{"wr   ", "1"}, {"wg   ", "0"}, {"t2m  ", "0"}, {"rf   ", "0"},
                     {"akku", "0"},  {"gs   ", "0"}, {"QFN  ", "0"}};
    return limits;
}

// Collects the list texts in display order so the whole list can be compared in one QCOMPARE.
QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

} // namespace

class QualiEinstellenDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Opens slot 3 and checks every field against stationLimits(). The label drops the menu
    // ampersand, and the list shows the entry's own channel followed by its assigned one. The tree
    // holds one top row per filled slot.
    void showsTheEntryOfTheParameter() {
        ScriptedInteraction interaction;
        QualiEinstellen editor("&Lufttemperatur 1", kChannels, stationLimits(), interaction);
        TQualiEinstellenDialog1 dialog(editor);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Saves a picture only when VELMO_SCREENSHOT_DIR is set, so normal runs write nothing.
        screenshot(&dialog, QStringLiteral("quali_einstellen.png"));

        QCOMPARE(dialog.windowTitle(), qs(velmo::msg::kQcDialogCaption));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("Lufttemperatur 1"));
        QCOMPARE(rows(dialog.textListBox()), (QStringList{"t2m  ", "wr   "}));
        QCOMPARE(dialog.auswahlComboBox()->maxVisibleItems(), 7);
        // Seven channels minus t2m and wr, which the entry already uses, leaves 5 choices.
        QCOMPARE(dialog.auswahlComboBox()->count(), 5); // without t2m and the assigned wr
        QCOMPARE(dialog.auswahlComboBox()->currentText(), QString());
        QCOMPARE(dialog.spinEdit(LimitKind::Lower)->text(), QStringLiteral("-37"));
        QCOMPARE(dialog.spinEdit(LimitKind::Upper)->text(), QStringLiteral("43"));
        QCOMPARE(dialog.spinEdit(LimitKind::Variability)->text(), QStringLiteral("10"));
        QVERIFY(dialog.standardButton()->isVisible());

        QTreeWidget* tree = dialog.uebersichtTreeView();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Lufttemperatur 1"));
        QVERIFY(tree->topLevelItem(0)->isExpanded());
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Relative Feuchte"));
    }

    // Windgeschwindigkeit starts empty, which the editor stores in slot 2. With upper set to 40,
    // typing "5" then "0" into lower reaches 50. That is above 40, so one message is recorded and
    // lower is set back to the upper value.
    void typingLowerAboveUpperIsSetBack() {
        ScriptedInteraction interaction;
        QualiEinstellen editor("Wind&geschwindigkeit", kChannels, stationLimits(), interaction);
        TQualiEinstellenDialog1 dialog(editor);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClicks(dialog.spinEdit(LimitKind::Upper), QStringLiteral("40"));
        QTest::keyClicks(dialog.spinEdit(LimitKind::Lower), QStringLiteral("50"));
        // Exactly one message: the intermediate value 5 was below 40 and raised none.
        QCOMPARE(interaction.shown().size(), std::size_t{1});
        QCOMPARE(qs(interaction.shown()[0].text), qs(velmo::msg::kQcLowerAboveUpper));
        QCOMPARE(dialog.spinEdit(LimitKind::Lower)->text(), QStringLiteral("40"));
        // Letters are not taken; the up button steps.
        QTest::keyClicks(dialog.spinEdit(LimitKind::Variability), QStringLiteral("x7"));
        QCOMPARE(dialog.spinEdit(LimitKind::Variability)->text(), QStringLiteral("7"));
        QTest::keyClick(dialog.spinEdit(LimitKind::Variability), Qt::Key_Up);
        // The step from 7 to 8 reaches the editor's limits at once, without OK.
        QCOMPARE(editor.limits().entry(2).variability, std::string("8"));
    }

    // Freier Parameter 1 has no slot filled, so its fields are empty and the standard button is
    // hidden.
    void addRemoveAndStandard() {
        ScriptedInteraction interaction;
        QualiEinstellen editor("Freier &Parameter 1", kChannels, stationLimits(), interaction);
        TQualiEinstellenDialog1 dialog(editor);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.standardButton()->isVisible());
        QCOMPARE(dialog.textListBox()->count(), 0);
        QCOMPARE(dialog.spinEdit(LimitKind::Lower)->text(), QString());

        dialog.auswahlComboBox()->setCurrentIndex(dialog.auswahlComboBox()->findText("gs   "));
        // Adding moves the channel from the combo box into the list, and the parameter gets a
        // third top row in the tree after the two filled slots.
        QTest::mouseClick(button(&dialog, "HinzufuegenSpeedButton1"), Qt::LeftButton);
        QCOMPARE(rows(dialog.textListBox()), QStringList{"gs   "});
        QCOMPARE(dialog.auswahlComboBox()->findText("gs   "), -1);
        QCOMPARE(dialog.uebersichtTreeView()->topLevelItem(2)->text(0),
                 QStringLiteral("Freier Parameter 1"));

        // "&OK" with a channel but no limits stays open.
        QTest::mouseClick(button(&dialog, "OKSpeedButton1"), Qt::LeftButton);
        // The dialog refuses to close and records exactly one message.
        QVERIFY(dialog.isVisible());
        QCOMPARE(interaction.shown().size(), std::size_t{1});

        dialog.textListBox()->setCurrentRow(0);
        // Removing the selected row gives the channel back to the combo box.
        QTest::mouseClick(button(&dialog, "EntfSpeedButton1"), Qt::LeftButton);
        QCOMPARE(dialog.textListBox()->count(), 0);
        QVERIFY(dialog.auswahlComboBox()->findText("gs   ") >= 0);
    }

    // Pressing the standard button for the air-pressure parameter fills in its defaults of 800,
    // 1300 and 50.
    void standardFillsTheFields() {
        ScriptedInteraction interaction;
        QualiEinstellen editor("Barom. Luft&druck", kChannels, stationLimits(), interaction);
        TQualiEinstellenDialog1 dialog(editor);
        dialog.show();
        QTest::mouseClick(dialog.standardButton(), Qt::LeftButton);
        QCOMPARE(dialog.spinEdit(LimitKind::Lower)->text(), QStringLiteral("800"));
        QCOMPARE(dialog.spinEdit(LimitKind::Upper)->text(), QStringLiteral("1300"));
        QCOMPARE(dialog.spinEdit(LimitKind::Variability)->text(), QStringLiteral("50"));
    }

    // The same dialog is run twice through ZeigeQualiEinstellen. Typing "0" into SpinEdit3 turns
    // variability 50 into 500. After Cancel the call returns false and the file keeps its exact
    // bytes. After OK it returns true and the file is rewritten with CRLF line endings.
    void writesOnOkOnly() {
        velmo::testing::TempDir dir;
        const std::string ini = "[Allgemein]\r\nAktiv=Hof\r\n[Hof]\r\nBezeichnung=Hof\r\n"
                                "QK7=\"\"rf   \",\"3\",\"100\",\"50\",\"0\"\"\r\nHoehe=1\r\n";
        // Slot 7 in the file matches the rf entry of stationLimits(), with variability 50.
        velmo::testing::writeBytes(dir / "sessions.ini", ini);
        velmo::TMessProg program;
        program.sectionName = "Hof";
        program.channels = {{"rf   ", {}}, {"t2m  ", {}}};
        ScriptedInteraction interaction;

        // The handler is registered before the blocking call, because the dialog runs modally
        // inside ZeigeQualiEinstellen.
        whenModal("velmo::ui::TQualiEinstellenDialog1", [](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<velmo::ui::LimitSpinEdit*>("SpinEdit3"), "0");
            QTest::mouseClick(button(dialog, "AbbrechenSpeedButton1"), Qt::LeftButton);
        });
        QVERIFY(!velmo::ui::ZeigeQualiEinstellen(nullptr, "Rel. &Feuchte", program, dir.path(),
                                                 interaction));
        QCOMPARE(velmo::testing::readBytes(dir / "sessions.ini"), ini);

        whenModal("velmo::ui::TQualiEinstellenDialog1", [](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<velmo::ui::LimitSpinEdit*>("SpinEdit3"), "0");
            QTest::mouseClick(button(dialog, "OKSpeedButton1"), Qt::LeftButton);
        });
        QVERIFY(velmo::ui::ZeigeQualiEinstellen(nullptr, "Rel. &Feuchte", program, dir.path(),
                                                interaction));
        const std::string written = velmo::testing::readBytes(dir / "sessions.ini");
        // Empty slots are written as empty values, and the first of them follows the section's
        // existing keys.
        QVERIFY(written.find("Hoehe=1\r\nQK1=\"\"\r\n") != std::string::npos);
        QVERIFY(written.find("QK7=\"\"rf   \",\"3\",\"100\",\"500\",\"0\"\"\r\n") !=
                std::string::npos);
        // The status line lists the program's channels, rf and t2m, each with "0".
        QVERIFY(written.find("Status=\"\"rf   \",\"0\",\"t2m  \",\"0\"\"") != std::string::npos);
    }

    // Slot 7 has only two fields. The call returns false without showing the dialog and records
    // exactly one message with the error icon.
    void malformedEntryIsReportedAndNotShown() {
        velmo::testing::TempDir dir;
        velmo::testing::writeBytes(
            dir / "sessions.ini",
            "[Allgemein]\r\nAktiv=Hof\r\n[Hof]\r\nQK7=\"\"rf   \",\"3\"\"\r\n");
        velmo::TMessProg program;
        program.sectionName = "Hof";
        ScriptedInteraction interaction;
        QVERIFY(!velmo::ui::ZeigeQualiEinstellen(nullptr, "Rel. &Feuchte", program, dir.path(),
                                                 interaction));
        QCOMPARE(interaction.shown().size(), std::size_t{1});
        QVERIFY(interaction.shown()[0].icon == velmo::MessageIcon::Error);
    }
};

// QTEST_MAIN creates the application and runs each private slot in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(QualiEinstellenDialogTest)
#include "quali_einstellen_dialog_test.moc"
