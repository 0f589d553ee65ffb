/*
 * Tests the station properties dialog TEinstellungenDialog1 against a station written from
 * kStation and read into a TMessProg. Some tests construct the dialog directly and inspect its
 * widgets. Others go through editStationProperties, which runs it modally, so whenModal scripts
 * the clicks before that call. Results are checked by re-reading sessions.ini byte for byte and
 * through the messages recorded by ScriptedInteraction.
 */
#include "common/messages.h"
#include "config/messprog_reader.h"
#include "modal_dialogs.h"
#include "screenshot.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/einstellungen_dialog.h"
#include "ui/qt_text.h"
#include "ui/quali_einstellen_dialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

using velmo::testing::button;
using velmo::testing::screenshot;
using velmo::testing::ScriptedInteraction;
using velmo::testing::whenModal;
using velmo::ui::qs;
using velmo::ui::TEinstellungenDialog1;

namespace {

// A station with air temperature, humidity and the pressure under the code "QFN  ", without
// global radiation, without Angström coefficients in the file.
const std::string kStation =
    "[Allgemein]\r\nAktiv=Hof\r\n"
    "[Hof]\r\n"
    "Bezeichnung=Versuchsgut Hof\r\n"
    "StatNr=7\r\n"
    "StatName=Agrarstation\r\n"
    "Standortname=Hofgut S\xfc"
    "d\r\n"
    "Laenge=010,50 Ost\r\n"
    "Breite=50,10 Nord\r\n"
    "Zeitzone=1\r\n"
    "Hoehe=230\r\n"
    "Haude=8\r\n"
    "Bemerkung=\"Zeile,\"zweite Zeile\"\"\r\n"
    "MW1=\"\"t2m  \",T2,Lufttemperatur,C,1,$0A,\"0,00\",\"0,00\",\"-40,00\",\"60,00\"\"\r\n"
    "MW2=\"\"rf   \",RF,Feuchte,%,2,$0A,\"0,00\",\"0,00\",\"0,00\",\"100,00\"\"\r\n"
    "MW3=\"\"QFN  \",LD,Luftdruck,hPa,3,$0A,\"0,00\",\"0,00\",\"800,00\",\"1100,00\"\"\r\n";

// The constructor body runs only after dir, program and interaction are initialised. So the folder
// exists when the file is written, and then read into program.
struct Station {
    Station() {
        velmo::testing::writeBytes(dir / "sessions.ini", kStation);
        velmo::readMessProg(dir.path(), program);
    }
    // Reads raw bytes, so comparisons with kStation are exact, line ends included.
    std::string sessionsIni() const { return velmo::testing::readBytes(dir / "sessions.ini"); }
    velmo::testing::TempDir dir;
    velmo::TMessProg program;
    ScriptedInteraction interaction;
};

} // namespace

class EinstellungenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheProgram() {
        Station station;
        TEinstellungenDialog1 dialog(station.program, station.dir.path(), station.interaction);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Saves a screenshot of each of the three tabs, numbered from 1.
        for (int tab = 0; tab < 3; ++tab) {
            dialog.pageControl()->setCurrentIndex(tab);
            screenshot(&dialog, QStringLiteral("einstellungen_%1.png").arg(tab + 1));
        }

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften für Versuchsgut Hof"));
        QCOMPARE(dialog.pageControl()->tabText(0), QStringLiteral("&Stationsparameter"));
        // StatNr=7 in the file is shown padded to three digits.
        QCOMPARE(dialog.findChild<QLabel*>("StatNrLabel2")->text(), QStringLiteral("007"));
        // The quoted Bemerkung list is shown as one line per element.
        QCOMPARE(dialog.findChild<QPlainTextEdit*>("BemerkungMemo1")->toPlainText(),
                 QStringLiteral("Zeile\nzweite Zeile"));
        QComboBox* zones = dialog.zeitzoneComboBox();
        // All 24 zones appear in the order of kTimeZones, and Zeitzone=1 selects the "+1" entry.
        QCOMPARE(zones->count(), 24);
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(zones->itemText(i), qs(velmo::msg::kTimeZones[i]));
        }
        QCOMPARE(zones->currentText(), QStringLiteral("+1   - Central European  [MEZ]"));
        QCOMPARE(dialog.laengeMaskEdit()->text(), QStringLiteral("010,50"));
        QCOMPARE(dialog.laengeComboBox()->currentText(), QStringLiteral("Ost"));
        QCOMPARE(dialog.findChild<QSpinBox*>("Hoehe_SpinEdit")->minimum(), -10000);
        // Haude=8 in the file selects Wintergerste in HaudeComboBox2.
        QCOMPARE(dialog.findChild<QComboBox*>("HaudeComboBox2")->currentText(),
                 QStringLiteral("Wintergerste  [WG]"));

        // Channels decide the quality-control buttons.
        QVERIFY(dialog.qualityButton(3)->isEnabled());  // t2m
        QVERIFY(!dialog.qualityButton(1)->isEnabled()); // no wr
        QVERIFY(!dialog.qualityButton(9)->isEnabled()); // no gs
        QVERIFY(dialog.qualityButton(10)->isEnabled()); // QFN only
        QVERIFY(dialog.qualityButton(11)->isEnabled());
        QCOMPARE(dialog.qualityButton(7)->text(), QStringLiteral("Rel. &Feuchte"));

        // Default coefficients, three decimals; factors of Rasen with two.
        QCOMPARE(dialog.coefficientField(0)->text(), QStringLiteral("0,174"));
        // The coefficient fields step by 0.001, matching their three decimals.
        QCOMPARE(dialog.coefficientField(0)->singleStep(), 0.001);
        QCOMPARE(dialog.factorField(0)->text(), QStringLiteral("0,20"));
        QCOMPARE(dialog.findChild<QDoubleSpinBox*>("Dez_N")->text(), QStringLiteral("0,16"));
    }

    void cropSwitchKeepsEditedFactors() {
        Station station;
        TEinstellungenDialog1 dialog(station.program, station.dir.path(), station.interaction);
        dialog.show();
        // An edited factor is kept per crop: switching to Hafer shows its own factor, and
        // switching back restores the edited 0,50.
        dialog.haudeComboBox1()->setCurrentIndex(7); // Wintergerste
        QCOMPARE(dialog.factorField(0)->text(), QStringLiteral("0,11"));
        dialog.factorField(0)->setValue(0.5);
        dialog.haudeComboBox1()->setCurrentIndex(8); // Hafer
        QCOMPARE(dialog.factorField(0)->text(), QStringLiteral("0,11"));
        dialog.haudeComboBox1()->setCurrentIndex(7);
        QCOMPARE(dialog.factorField(0)->text(), QStringLiteral("0,50"));
    }

    void okWritesTheProgramAndCancelWritesNothing() {
        Station station;
        // Cancel must leave the file byte-identical even after the time zone and location name
        // were changed.
        whenModal("velmo::ui::TEinstellungenDialog1", [](QWidget* dialog) {
            auto* zones = dialog->findChild<QComboBox*>("ZeitzoneComboBox1");
            zones->setCurrentIndex(0);
            dialog->findChild<QLineEdit*>("StandortnameEdit1")->setText("Neu");
            QTest::mouseClick(button(dialog, "CancelBtn"), Qt::LeftButton);
        });
        QVERIFY(
            !velmo::ui::editStationProperties(nullptr, station.dir.path(), station.interaction));
        QCOMPARE(station.sessionsIni(), kStation);

        whenModal("velmo::ui::TEinstellungenDialog1", [](QWidget* dialog) {
            dialog->findChild<QComboBox*>("ZeitzoneComboBox1")->setCurrentIndex(0);
            auto* longitude = dialog->findChild<QLineEdit*>("LaengeMaskEdit1");
            longitude->selectAll();
            // After selectAll, the typed digits "01250" fill the mask as 012,50.
            QTest::keyClicks(longitude, "01250");
            // The direction is written exactly as typed, in lower case.
            dialog->findChild<QComboBox*>("LaengeComboBox1")->setEditText("ost");
            QTest::mouseClick(button(dialog, "OKBtn"), Qt::LeftButton);
        });
        QVERIFY(velmo::ui::editStationProperties(nullptr, station.dir.path(), station.interaction));
        const std::string written = station.sessionsIni();
        // The first time-zone entry is written as -11.
        QVERIFY(written.find("Zeitzone=-11\r\n") != std::string::npos);
        QVERIFY(written.find("Laenge=012,50 ost\r\n") != std::string::npos);
        // OK writes the default Angström coefficients, although the file had none. No message is
        // shown.
        QVERIFY(written.find("Angstroem_A=\"\"0,174\",\"0,185\"") != std::string::npos);
        QVERIFY(station.interaction.shown().empty());
    }

    void incompleteLongitudeIsRefused() {
        Station station;
        TEinstellungenDialog1 dialog(station.program, station.dir.path(), station.interaction);
        dialog.show();
        // "01" does not fill the longitude mask. OK is refused with one message, the dialog stays
        // open and the program keeps its longitude.
        dialog.laengeMaskEdit()->setText(QStringLiteral("01"));
        QTest::mouseClick(button(&dialog, "OKBtn"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(station.interaction.shown().size(), std::size_t{1});
        QCOMPARE(station.program.longitude, std::string("010,50 Ost"));
    }

    void limitsStayAfterCancellingTheProperties() {
        Station station;
        whenModal("velmo::ui::TEinstellungenDialog1", [](QWidget* dialog) {
            dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
            // The limits dialog is scripted before the properties dialog's click on QKButton3
            // opens it. Standard and then OK are clicked inside it.
            whenModal("velmo::ui::TQualiEinstellenDialog1", [](QWidget* limits) {
                QTest::mouseClick(button(limits, "StandardSpeedButton1"), Qt::LeftButton);
                QTest::mouseClick(button(limits, "OKSpeedButton1"), Qt::LeftButton);
            });
            QTest::mouseClick(button(dialog, "QKButton3"), Qt::LeftButton);
            QTest::mouseClick(button(dialog, "CancelBtn"), Qt::LeftButton);
        });
        QVERIFY(
            !velmo::ui::editStationProperties(nullptr, station.dir.path(), station.interaction));
        const std::string written = station.sessionsIni();
        // The limits and channel status written by the limits dialog stay in the file after the
        // properties are cancelled. Angström coefficients, written only on the properties' OK, are
        // absent.
        QVERIFY(written.find("QK3=\"\"\",\"-37\",\"43\",\"10\",\"0\"\"\r\n") != std::string::npos);
        QVERIFY(written.find("Status=\"\"t2m  \",\"0\",\"rf   \",\"0\",\"QFN  \",\"0\"\"") !=
                std::string::npos);
        QVERIFY(written.find("Angstroem_A") == std::string::npos);
    }
};

QTEST_MAIN(EinstellungenDialogTest)
#include "einstellungen_dialog_test.moc"
