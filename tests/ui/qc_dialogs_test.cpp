/*
 * Tests two dialogs: TEditForm2 for correcting one value, built on a CorrectionForm, and
 * TPasswortDlg for the password. ListColumn is a fake column whose value and timestamp are both
 * derived from the position. inputs builds a correction state of five records at position 2 with
 * the three edit boxes preset. Its argument selects the error shown: 2 gives the plausibility
 * error, 1 the variability error. Dialogs that run modally are ended by zero timers that click a
 * button from inside their event loop.
 */
#include "common/messages.h"
#include "screenshot.h"
#include "ui/edit_form2.h"
#include "ui/kennwort_dialog.h"
#include "ui/qt_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using velmo::CorrectionColumn;
using velmo::CorrectionForm;
using velmo::CorrectionInputs;
using velmo::CorrectionResult;
using velmo::KennwortEingabe;
using velmo::testing::screenshot;
using velmo::ui::qs;
using velmo::ui::TEditForm2;
using velmo::ui::TPasswortDlg;

namespace {

class ListColumn : public CorrectionColumn {
public:
    void makeCurrent(long long) override {}
    // Position 2 gives "12,5" and "01.05.2023 00:12:00"; position 3 gives "13,5" and 00:13.
    std::string valueText(long long position) override {
        return std::to_string(10 + position) + ",5";
    }
    std::string timeStamp(long long position) override {
        return "01.05.2023 00:" + std::to_string(10 + position) + ":00";
    }
    std::string source() override { return "/daten/db0005.db"; }
    std::string fieldName() override { return "t2m___Max"; }
};

CorrectionInputs inputs(int errorKind) {
    CorrectionInputs in;
    in.recordCount = 5;
    in.position = 2;
    in.variabilityLimit = 10;
    in.errorKind = errorKind;
    in.previousValue = 11.5;
    in.nextValue = 13.5;
    in.minimum = "-37";
    in.maximum = "43";
    in.variability = "10";
    in.edit1 = "11,5";
    in.edit2 = "45";
    in.edit3 = "13,5";
    return in;
}

} // namespace

class QcDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void correctionDialogShowsEveryLabelAndGreySideBoxes() {
        ListColumn column;
        CorrectionForm form(inputs(2), column);
        TEditForm2 dialog(form);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        screenshot(&dialog, QStringLiteral("edit_form2.png"));
        QCOMPARE(dialog.windowTitle(), qs("Daten ändern"));
        QCOMPARE(dialog.label("RxLabelQuelle")->text(), qs("/daten/db0005.db"));
        QCOMPARE(dialog.label("RxLabelDatum")->text(), qs("01.05.2023 00:12:00"));
        QCOMPARE(dialog.label("RxLabelMerkmal")->text(), qs("t2m___Max"));
        QCOMPARE(dialog.label("RxLabelMin")->text(), qs("-37"));
        QCOMPARE(dialog.label("RxLabelMax")->text(), qs("43"));
        QCOMPARE(dialog.label("RxLabelVari")->text(), qs("10"));
        QCOMPARE(dialog.label("RxLabelFehler")->text(), qs("Plausibilitätsfehler"));
        QCOMPARE(dialog.label("RxLabelQuelle")->toolTip(), qs("Dateiname"));
        QCOMPARE(dialog.label("RxLabelMin")->toolTip(), qs("Min.zulässiger Wert"));
        QVERIFY(dialog.label("RxLabelFehler")->styleSheet().contains(QStringLiteral("red")));
        // Only the middle box is editable; the side boxes show the neighbours' values.
        QVERIFY(dialog.edit(0)->isReadOnly());
        QVERIFY(!dialog.edit(1)->isReadOnly());
        QVERIFY(dialog.edit(2)->isReadOnly());
        QCOMPARE(dialog.edit(1)->text(), qs("45"));
        // Each caption must appear on at least one push button; the order of the buttons is not
        // checked.
        for (const char* caption : {"&Zurück", "&Vor", "&Übernehmen", "&Weiter", "&Abbrechen"}) {
            bool found = false;
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                found = found || button->text() == qs(caption);
            }
            QVERIFY2(found, caption);
        }
    }

    void stepsAndAcceptsTheMiddleBox() {
        ListColumn column;
        CorrectionForm form(inputs(1), column);
        TEditForm2 dialog(form);
        QCOMPARE(dialog.label("RxLabelFehler")->text(), qs("Variabilitätsfehler"));
        dialog.edit(1)->clear();
        QTest::keyClicks(dialog.edit(1), QStringLiteral("12"));
        // Stepping forward moves to position 3. The left box takes the typed 12, and the middle
        // and right boxes show positions 3 and 4: 13,5 and 14,5.
        dialog.button("Vorwaertsbutton")->click();
        QCOMPARE(dialog.edit(0)->text(), qs("12"));
        QCOMPARE(dialog.edit(1)->text(), qs("13,5"));
        QCOMPARE(dialog.edit(2)->text(), qs("14,5"));
        QCOMPARE(dialog.label("RxLabelDatum")->text(), qs("01.05.2023 00:13:00"));
        QCOMPARE(form.position(), 3LL);

        // The zero timer fires inside run()'s event loop; ChangeBtn ends it with Ok.
        QTimer::singleShot(0, [&dialog] { dialog.button("ChangeBtn")->click(); });
        QCOMPARE(dialog.run(), CorrectionResult::Ok);
    }

    void weiterAndAbbrechenEndTheDialog() {
        ListColumn column;
        CorrectionForm form(inputs(1), column);
        TEditForm2 skip(form);
        QTimer::singleShot(0, [&skip] { skip.button("WeiterBtn")->click(); });
        QCOMPARE(skip.run(), CorrectionResult::Abort);
        // The same form is reused, so the second dialog starts from wherever the first one left
        // it.
        TEditForm2 cancel(form);
        QTimer::singleShot(0, [&cancel] { cancel.button("CancelBtn")->click(); });
        QCOMPARE(cancel.run(), CorrectionResult::Cancel);
    }

    void kennwortDialogMasksAndInsistsOnTheKennwort() {
        const KennwortEingabe eingabe("wolkenei");
        TPasswortDlg dialog(eingabe);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), qs("Kennwort erforderlich"));
        QCOMPARE(dialog.PasswortEdit1()->echoMode(), QLineEdit::Password);
        // The typed text differs from the expected one only in the case of its first letter, so it
        // must be refused.
        QTest::keyClicks(dialog.PasswortEdit1(), QStringLiteral("Wolkenei"));
        screenshot(&dialog, QStringLiteral("kennwort.png"));

        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        QString shown;
        // The timer finds the visible message box among the top-level widgets, records its text
        // and accepts it, which ends the box's own loop within ok->click().
        QTimer::singleShot(0, [&shown] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    shown = box->text();
                    box->accept();
                }
            }
        });
        ok->click();
        QCOMPARE(shown, qs(velmo::msg::kKennwortWrong));
        // After a wrong password the dialog stays open and its result is still Rejected.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        dialog.PasswortEdit1()->setText(QStringLiteral("wolkenei"));
        // With the exact text the same OK button accepts the dialog.
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(QcDialogsTest)
#include "qc_dialogs_test.moc"
