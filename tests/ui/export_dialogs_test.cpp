/*
 * Drives the main window's export commands end to end and answers each modal dialog with a
 * scripted action. ModalScript polls the active modal widget every 10 ms and hands it to the next
 * action in its list. Usually that is a view dialog that gets boxes ticked and dates set, then the
 * file dialog built by saveAs. Before each test, init writes a fresh temporary station, a
 * ScriptedInteraction that records the messages shown, and a TMainForm; cleanup tears them down.
 * Each test then checks the written file against a golden file, the messages, the grids' filter
 * and row count, and what the session file gained.
 */
#include "common/messages.h"
#include "export/export_fixture.h"
#include "screenshot.h"
#include "support/golden_file.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/ansicht_dialog.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

using velmo::testing::readBytes;
using velmo::testing::screenshot;
using velmo::testing::ScriptedInteraction;
using velmo::testing::TempDir;

namespace {

// Acts on the modal dialogs as they open, one action each, in order. An action answers false
// while the active modal widget is not yet the one it expects.
class ModalScript : public QObject {
public:
    // The timer starts here, so a script must be built before the command that opens its first
    // dialog runs. The timeouts are then delivered by the modal dialogs' own event loops.
    explicit ModalScript(std::vector<std::function<bool(QWidget*)>> actions)
        : actions_(std::move(actions)) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // handled_ keeps the dialog last acted on, so a dialog that is still closing is not
            // offered to the next action. Being a QPointer, it turns null once that dialog is
            // deleted, so a new dialog that reuses the same address is not mistaken for it.
            if (next_ < actions_.size() && modal != nullptr && modal != handled_ &&
                actions_[next_](modal)) {
                // Only an action that returns true advances the script; one that returns false is
                // tried again on the next tick with whatever modal is then active.
                handled_ = modal;
                ++next_;
            }
        });
        timer_.start();
    }
    // True once every action has accepted a dialog; a script with no actions is finished from the
    // start.
    bool finished() const { return next_ == actions_.size(); }

private:
    std::vector<std::function<bool(QWidget*)>> actions_;
    std::size_t next_ = 0;
    QPointer<QWidget> handled_;
    QTimer timer_;
};

// QVERIFY2 returns only from this helper, so a missing box is logged as a failure while the
// calling action goes on and still returns true.
void tick(QWidget* dialog, std::initializer_list<const char*> boxes) {
    for (const char* name : boxes) {
        auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
        QVERIFY2(box != nullptr, name);
        box->setChecked(true);
    }
}

// As in tick, a missing button fails the test but does not stop the calling action.
void click(QWidget* dialog, const char* button) {
    auto* found = dialog->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(found != nullptr, button);
    found->click();
}

// The file dialog: checks where it starts, chooses the file type and the name and saves.
std::function<bool(QWidget*)> saveAs(const std::filesystem::path& expectedDirectory,
                                     const QString& name, int fileType = 0,
                                     std::function<void()> whileOpen = {}) {
    // Everything, including whileOpen, is captured by value, so the returned action outlives the
    // arguments.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            return false;
        }
        screenshot(dialog, QStringLiteral("save.png"));
        const QString expected = QString::fromStdString(expectedDirectory.string());
        // A wrong start directory is logged and the dialog rejected, yet the action counts as
        // done, so the test fails later on the missing file or message rather than hanging in the
        // script.
        if (QDir(dialog->directory()) != QDir(expected)) {
            qWarning() << "save dialog starts in" << dialog->directory().path() << "not"
                       << expected;
            dialog->reject();
            return true;
        }
        // whileOpen runs while the export command is still waiting on this dialog, so it can read
        // state the command sets only for its duration.
        if (whileOpen) {
            whileOpen();
        }
        // value() yields an empty filter when fileType is past the end of the list.
        dialog->selectNameFilter(dialog->nameFilters().value(fileType));
        // An empty name cancels the save; the cancelled-save test relies on this.
        if (name.isEmpty()) {
            dialog->reject();
        } else {
            // Typed into the name field: a whole path, as a user may type it.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            static_cast<QDialog*>(dialog)->accept();
        }
        return true;
    };
}

} // namespace

class ExportDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before every test slot, so each test starts on a new folder and a new
    // window; FormCreate must succeed before showing.
    void init() {
        dir_ = std::make_unique<TempDir>();
        velmo::testing::writeExampleStation(dir_->path());
        interaction_ = std::make_unique<ScriptedInteraction>();
        window_ = std::make_unique<velmo::ui::TMainForm>(dir_->path(), interaction_.get());
        QVERIFY(window_->FormCreate());
        window_->show();
    }
    // The window goes first, so the temporary folder is removed only after the window opened on it
    // is gone.
    void cleanup() {
        window_.reset();
        dir_.reset();
    }

    void rawExportThroughTheDialogs() {
        // Snapshot of the session file; the only change expected afterwards is one appended
        // ExportDir line.
        const std::string sessions = readBytes(*dir_ / "sessions.ini");
        int rowsDuringExport = -1;
        bool filteredDuringExport = false;
        ModalScript script({
            [](QWidget* modal) {
                auto* dialog = qobject_cast<velmo::ui::TAnsichtRohDlg*>(modal);
                if (dialog == nullptr) {
                    return false;
                }
                screenshot(dialog, QStringLiteral("ansicht_roh.png"));
                // A wrong title rejects the dialog but still consumes this step, so the later
                // checks fail instead of the script waiting forever.
                if (dialog->windowTitle() != QStringLiteral("Rohdaten Export")) {
                    dialog->reject();
                    return true;
                }
                tick(dialog, {"Checkbox2", "Checkbox6"});
                dialog->startEdit()->setDate(QDate(2001, 3, 5));
                dialog->endEdit()->setDate(QDate(2001, 3, 6));
                dialog->separateButton()->setChecked(true);
                click(dialog, "OKBtn");
                return true;
            },
            // Typed without extension: the dialog's default extension.
            saveAs(dir_->path(), QString::fromStdString((*dir_ / "roh").string()), 0,
                   [&] {
                       // Read while the file dialog is open: the grid is then filtered to the
                       // picked days, 4 rows, against 76 once the export is over.
                       rowsDuringExport = window_->rawGrid()->model()->rowCount();
                       filteredDuringExport = window_->rawViewFiltered();
                   }),
        });
        // Starting on the second tab lets the check below show that the export switched back to
        // the first tab.
        window_->pageControl()->setCurrentIndex(1);
        QTest::qWait(50);
        // The menu command exports the raw table whichever tab is active.
        QMetaObject::invokeMethod(window_.get(), [this] {
            for (QAction* action : window_->findChildren<QAction*>()) {
                // The action is found by its text, so this depends on the menu text matching
                // kMenuExportRaw exactly.
                if (action->text() == QString::fromUtf8(velmo::msg::kMenuExportRaw.data())) {
                    action->trigger();
                    return;
                }
            }
        });
        // QTRY_VERIFY keeps processing events until the script has handled both dialogs or the
        // timeout ends.
        QTRY_VERIFY(script.finished());
        QTRY_COMPARE(interaction_->shown().size(), std::size_t(1));

        QCOMPARE(window_->pageControl()->currentIndex(), 0);
        QCOMPARE(rowsDuringExport, 4);
        QVERIFY(filteredDuringExport);
        // roh.ASC is the typed name plus the default extension the file dialog added.
        QVERIFY(velmo::testing::matchesGolden(*dir_ / "roh.ASC", "export/data/raw_separate.txt"));
        QCOMPARE(interaction_->shown()[0].text,
                 "Daten wurden nach " + (*dir_ / "roh.ASC").string() + " exportiert.");
        QCOMPARE(interaction_->shown()[0].icon, velmo::MessageIcon::Information);
        QCOMPARE(window_->rawExportLayout(), velmo::DatumZeitLayout::Getrennt);
        // The grid is back on the whole table.
        QVERIFY(!window_->rawViewFiltered());
        // 4 + 3 * 24 = 76 rows, the unfiltered table, the same count the cancelled test expects.
        QCOMPARE(window_->rawGrid()->model()->rowCount(), 4 + 3 * 24);
        // The whole old content is kept and exactly one line is appended: the export folder with a
        // trailing slash and CRLF.
        QCOMPARE(readBytes(*dir_ / "sessions.ini"),
                 sessions + "ExportDir=" + dir_->path().string() + "/\r\n");
    }

    void cancelledSaveLeavesSessionsAlone() {
        const std::string sessions = readBytes(*dir_ / "sessions.ini");
        ModalScript script({
            [](QWidget* modal) {
                // Any other modal is ignored, and false keeps this step waiting until the raw view
                // dialog appears.
                auto* dialog = qobject_cast<velmo::ui::TAnsichtRohDlg*>(modal);
                if (dialog != nullptr) {
                    click(dialog, "OKBtn");
                }
                return dialog != nullptr;
            },
            saveAs(dir_->path(), QString()),
        });
        window_->showPage(0);
        QMetaObject::invokeMethod(window_.get(), [this] { exportButton()->trigger(); });
        QTRY_VERIFY(script.finished());
        // The short wait lets the command run past the rejected save before the checks that
        // nothing happened.
        QTest::qWait(50);
        // A cancelled save shows no message, leaves the session file byte for byte unchanged and
        // restores the full unfiltered grid.
        QVERIFY(interaction_->shown().empty());
        QCOMPARE(readBytes(*dir_ / "sessions.ini"), sessions);
        QVERIFY(!window_->rawViewFiltered());
        QCOMPARE(window_->rawGrid()->model()->rowCount(), 4 + 3 * 24);
    }

    void weatherFileAndTheSecondExportsDirectory() {
        const auto out = *dir_ / "aus";
        std::filesystem::create_directory(out);
        // Builds the two-step script for an averages export: the view dialog with four boxes
        // ticked, then the save with the given filter index and expected start folder.
        const auto weatherFile = [this](int fileType, const std::filesystem::path& start,
                                        const QString& name) {
            return std::vector<std::function<bool(QWidget*)>>{
                [](QWidget* modal) {
                    auto* dialog = qobject_cast<velmo::ui::TAnsichtDlg*>(modal);
                    if (dialog == nullptr) {
                        return false;
                    }
                    screenshot(dialog, QStringLiteral("ansicht_mittel.png"));
                    tick(dialog, {"Checkbox5", "Checkbox14", "Checkbox15", "Checkbox18"});
                    click(dialog, "OKBtn");
                    return true;
                },
                saveAs(start, name, fileType)};
        };
        window_->showPage(1);
        {
            // The first save starts in the station folder, uses filter 1, and writes into the
            // subfolder aus.
            ModalScript script(
                weatherFile(1, dir_->path(), QString::fromStdString((out / "lde.txt").string())));
            QMetaObject::invokeMethod(window_.get(), [this] { exportButton()->trigger(); });
            QTRY_VERIFY(script.finished());
            // The interaction is shared by both exports, so the count goes 1 here and 2 after the
            // second.
            QTRY_COMPARE(interaction_->shown().size(), std::size_t(1));
        }
        QVERIFY(
            velmo::testing::matchesGolden(out / "lde.txt", "export/data/weather_radiation.txt"));
        QVERIFY(!window_->averagesViewFiltered());
        {
            // The second export starts in the directory of the first.
            ModalScript script(
                weatherFile(0, out, QString::fromStdString((out / "text.txt").string())));
            QMetaObject::invokeMethod(window_.get(), [this] { exportButton()->trigger(); });
            QTRY_VERIFY(script.finished());
            QTRY_COMPARE(interaction_->shown().size(), std::size_t(2));
        }
        const std::string text = readBytes(out / "text.txt");
        // Only the header up to the first CR is compared; it is tab separated and ends in a tab.
        QCOMPARE(text.substr(0, text.find('\r')),
                 std::string("Datum\ttbn___Min\tgs____Med\tgs____Max\tPE_V\t"));
    }

    void dialogShowsCaptionsAndChecksCalendarPicks() {
        velmo::ViewQuery query;
        // Built directly on the averages table and a local query rather than opened through a
        // menu, so its widgets can be read before and after showing it.
        velmo::ui::TAnsichtDlg dialog(window_->averagesTable(), query,
                                      window_->program().attributes, *interaction_);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Mittelwertexport"));
        const auto* gs = dialog.findChild<QCheckBox*>(QStringLiteral("Checkbox14"));
        QVERIFY(gs != nullptr);
        QCOMPARE(gs->text(), QStringLiteral("gs____Med      (Globalstrahlung)"));
        QCOMPARE(gs->geometry(), QRect(0, 13 * 20, 400, 20));
        // There is no box named Checkbox16 although 14, 15 and 18 exist, so box numbers do not run
        // without gaps.
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("Checkbox16")) == nullptr);
        QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("Checkbox18"))->text(),
                 QString::fromUtf8("PE_V                Verdunstung über Vegetation"));
        QCOMPARE(dialog.zeitraumBox()->currentText(), QStringLiteral("Gesamte Datenbank"));
        QCOMPARE(dialog.startEdit()->date(), QDate(2001, 3, 5));
        QCOMPARE(dialog.endEdit()->date(), QDate(2001, 3, 14));

        // A pick before the first day: the message, and the first day again.
        dialog.show();
        // The calendar's clicked signal is emitted by hand and the date set separately, as a real
        // pick would do both; QTRY waits in case the reset to 5 March comes after an event-loop
        // pass.
        emit dialog.startEdit()->calendarWidget()->clicked(QDate(2001, 3, 1));
        dialog.startEdit()->setDate(QDate(2001, 3, 1));
        QTRY_COMPARE(dialog.startEdit()->date(), QDate(2001, 3, 5));
        QCOMPARE(interaction_->shown().back().text, std::string(velmo::msg::kViewDateOutside));

        // "Tag" ends on the start day; a typed start is taken as it is.
        dialog.startEdit()->setDate(QDate(2001, 3, 10));
        dialog.zeitraumBox()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted by hand for the dialog to react.
        emit dialog.zeitraumBox()->activated(1);
        QCOMPARE(dialog.endEdit()->date(), QDate(2001, 3, 10));
        click(&dialog, "Button3");
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("Checkbox1"))->isChecked());
        click(&dialog, "Button4");
        QVERIFY(dialog.ansicht().tickedFields().empty());
        // Accepting fills the query: one field, and stepping next() until it fails counts one row.
        click(&dialog, "OKBtn");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(query.fieldCount(), 1);
        int rows = 0;
        while (query.next()) {
            ++rows;
        }
        QCOMPARE(rows, 1);
    }

private:
    // Looks up the export action by its hint text and returns null when no action carries it.
    QAction* exportButton() const {
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->text() == QString::fromUtf8(velmo::msg::kHintExport.data())) {
                return action;
            }
        }
        return nullptr;
    }

    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<ScriptedInteraction> interaction_;
    std::unique_ptr<velmo::ui::TMainForm> window_;
};

QTEST_MAIN(ExportDialogsTest)
#include "export_dialogs_test.moc"
