/*
 * Drives the main window's chart window on a demo station that the batch tool makes once, with
 * averages computed for it. Each test checks that what the chart draws matches values read
 * directly from the station's database files. readColumn reads one field over a period, runsOf
 * cuts it into the unbroken runs a chart has to draw, and linesOf and bandEdges take the points
 * out of the drawn line and band series. initTestCase builds the shared folder once; init creates
 * a fresh main window and ScriptedInteraction for every test, so message counts start at zero, and
 * cleanup destroys the window.
 */
#include "batch_tool.h"
#include "chart/chart_readout.h"
#include "chart/chart_time.h"
#include "common/messages.h"
#include "db/db_fixture.h"
#include "db/field_value.h"
#include "db/missing_values.h"
#include "db/view_query.h"
#include "modal_dialogs.h"
#include "screenshot.h"
#include "support/golden_file.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/ansicht_dialog.h"
#include "ui/chart_window.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

#include <QAreaSeries>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <cmath>

using velmo::Ansicht;
using velmo::chartSeconds;
using velmo::ViewTable;
using velmo::testing::button;
using velmo::testing::screenshot;
using velmo::testing::ScriptedInteraction;
using velmo::testing::TempDir;
using velmo::testing::whenModal;
using velmo::ui::ChartWindow;
using velmo::ui::qs;

namespace {

using Points = QList<QPointF>;

// One field of a table read straight from its file over a period: the time and the value of
// every row, NaN where the value is missing (-999 and below, "#NV", empty).
struct TableColumn {
    std::vector<double> times;
    std::vector<double> values;
};

// Column 0 of the query is the key time, converted with chartSeconds into the x unit the series
// use; column 1 is the field. from and to are passed as the start and ende parameters.
TableColumn readColumn(const std::filesystem::path& file, const std::string& table,
                       const std::string& key, const std::string& field, velmo::DateTime from,
                       velmo::DateTime to) {
    velmo::ViewQuery query;
    query.setSource(file);
    query.lines() = velmo::viewQueryLines(table, key, {field});
    query.setParam("start", from);
    query.setParam("ende", to);
    query.open();
    TableColumn column;
    while (query.next()) {
        column.times.push_back(chartSeconds(*query.asDateTime(0)));
        const auto number = velmo::realOf(query.value(1));
        column.values.push_back(number && !velmo::isMissingReading(*number) ? *number : NAN);
    }
    return column;
}

// The table's present values in unbroken runs, as a chart must draw them: a run ends at a
// missing value and where a record or a day is missing (rows more than `step` apart).
std::vector<Points> runsOf(const TableColumn& column, double step = 600.0) {
    std::vector<Points> runs;
    // broken starts as true, so the first present value opens a run and runs.back() is never read
    // on an empty list.
    bool broken = true;
    for (std::size_t i = 0; i < column.times.size(); ++i) {
        if (std::isnan(column.values[i])) {
            broken = true;
            continue;
        }
        // A present value also opens a new run when it lies more than step after the last point.
        // With the default of 600 s, the times 0, 600 and 1800 give the runs {0, 600} and {1800}.
        if (broken || column.times[i] - runs.back().last().x() > step) {
            runs.emplace_back();
            broken = false;
        }
        runs.back().append({column.times[i], column.values[i]});
    }
    return runs;
}

std::vector<Points> linesOf(const std::vector<QAbstractSeries*>& drawn) {
    std::vector<Points> lines;
    for (QAbstractSeries* series : drawn) {
        // Every piece passed in is taken as an XY series; band pieces go through bandEdges, which
        // reads the area's lower or upper edge.
        lines.push_back(qobject_cast<QXYSeries*>(series)->points());
    }
    return lines;
}

std::vector<Points> bandEdges(const std::vector<QAbstractSeries*>& drawn, bool upper) {
    std::vector<Points> edges;
    for (QAbstractSeries* series : drawn) {
        auto* area = qobject_cast<QAreaSeries*>(series);
        edges.push_back(upper ? area->upperSeries()->points() : area->lowerSeries()->points());
    }
    return edges;
}

velmo::Date day(int d, unsigned m, int y = 2023) {
    return velmo::makeDate(y, m, static_cast<unsigned>(d));
}

} // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The demo and its averages are made once in dir_, which lives as long as the test object.
        // Changes one test makes to these files are seen by the tests after it.
        velmo::testing::makeDemo(dir_.path());
        QCOMPARE(velmo::testing::runBatch(dir_.path(), "average"), 0);
    }

    void init() {
        // The interaction is created before the window that receives a pointer to it. By member
        // order, window_ is also destroyed first.
        interaction_ = std::make_unique<ScriptedInteraction>();
        window_ = std::make_unique<velmo::ui::TMainForm>(dir_.path(), interaction_.get());
        QVERIFY(window_->FormCreate());
        window_->show();
    }
    void cleanup() { window_.reset(); }

    void menuAndPopupsOpenTheChartThroughTheViewDialog() {
        QMenu* actions = nullptr;
        for (QAction* item : window_->menuBar()->actions()) {
            // The Actions menu is found by its text. The chart command must be its last action and
            // also the last context action of both grids.
            if (item->text() == qs(velmo::msg::kMenuActions)) {
                actions = item->menu();
            }
        }
        QVERIFY(actions != nullptr);
        QAction* chart = actions->actions().last();
        QCOMPARE(chart->text(), QStringLiteral("&Diagramm..."));
        for (QTableView* grid : {window_->rawGrid(), window_->averagesGrid()}) {
            QCOMPARE(grid->actions().last()->text(), QStringLiteral("&Diagramm..."));
        }

        // The user ticks two boxes in the raw table's view dialog and presses "&OK".
        bool dialogSeen = false;
        // whenModal is armed before the trigger, so the handler can fill and close the dialog
        // while it is shown modally.
        whenModal<velmo::ui::TAnsichtRohDlg>([&](velmo::ui::TAnsichtRohDlg* dialog) {
            dialogSeen = true;
            screenshot(dialog, QStringLiteral("chart-choice.png"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Diagramm der Rohdaten"));
            QVERIFY(dialog->oneColumnButton()->isHidden());
            for (const char* name : {"Checkbox10", "Checkbox11"}) {
                dialog->findChild<QCheckBox*>(QLatin1String(name))->setChecked(true);
            }
            button(dialog, "OKBtn")->click();
        });
        // Page 0 is the raw table, so its view dialog is the one that opens.
        window_->showPage(0);
        chart->trigger();
        QVERIFY(dialogSeen);
        auto* opened = window_->findChild<ChartWindow*>();
        QVERIFY(opened != nullptr);
        QVERIFY(opened->isVisible());
        QVERIFY(!opened->isModal());
        const auto& series = opened->stationChart()->content().series;
        QCOMPARE(series.size(), std::size_t(2));
        QCOMPARE(series[0].caption, std::string("t2m___Med (Lufttemperatur 2 m)"));
        QCOMPARE(series[1].unit, std::string("°C"));

        // "&Auswahl..." shows the last choice again; cancelling keeps the chart.
        bool ticksShown = false;
        whenModal<velmo::ui::TAnsichtRohDlg>([&](velmo::ui::TAnsichtRohDlg* dialog) {
            ticksShown = true;
            for (const char* name : {"Checkbox10", "Checkbox11"}) {
                QVERIFY(dialog->findChild<QCheckBox*>(QLatin1String(name))->isChecked());
            }
            QVERIFY(!dialog->findChild<QCheckBox*>(QStringLiteral("Checkbox9"))->isChecked());
            dialog->reject();
        });
        QAction* choose = nullptr;
        for (QAction* action : opened->findChildren<QAction*>()) {
            if (action->text() == qs(velmo::msg::kChartChoose)) {
                choose = action;
            }
        }
        QVERIFY(choose != nullptr);
        choose->trigger();
        QVERIFY(ticksShown);
        QCOMPARE(opened->stationChart()->content().series.size(), std::size_t(2));
        opened->close();
    }

    void rawSeriesFollowTheTableWithGapsAndTheBand() {
        ChartWindow* chart = window_->newChartWindow(ViewTable::Raw);
        // 11.11.2023 has "#NV" in rf from 06:00 to 12:00.
        QVERIFY(chart->showChoice(choice(ViewTable::Raw, {"rf____Min", "rf____Med", "rf____Max"},
                                         day(11, 11), day(11, 11))));
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        velmo::ui::StationChart* station = chart->stationChart();
        const auto from = velmo::atMidnight(day(11, 11));
        const auto to = velmo::atMidnight(day(12, 11));
        const auto file = dir_ / "db0005.db";
        const TableColumn med = readColumn(file, "db0005", "Zeit", "rf____Med", from, to);
        // From midnight to the next midnight inclusive, 10-minute records give 24 × 6 + 1 = 145
        // rows.
        QCOMPARE(med.times.size(), std::size_t(145));
        const auto expected = runsOf(med);
        // The #NV block splits Med into two runs. drawnSeries(0) is the band, with Min as its
        // lower edge and Max as its upper edge, and drawnSeries(1) is the Med line.
        QCOMPARE(expected.size(), std::size_t(2));
        QCOMPARE(linesOf(station->drawnSeries(1)), expected);
        QCOMPARE(bandEdges(station->drawnSeries(0), false),
                 runsOf(readColumn(file, "db0005", "Zeit", "rf____Min", from, to)));
        QCOMPARE(bandEdges(station->drawnSeries(0), true),
                 runsOf(readColumn(file, "db0005", "Zeit", "rf____Max", from, to)));

        // Hovering over the gap names the record and says the value is missing.
        const double at = chartSeconds(velmo::makeDateTime(2023, 11, 11, 8, 0));
        // readoutAt gives the text for a time: it begins with the record's date and time and marks
        // the missing field as fehlt.
        const std::string readout = velmo::readoutAt(station->content(), at);
        QVERIFY2(readout.rfind("11.11.2023 08:00", 0) == 0, readout.c_str());
        QVERIFY2(readout.find("rf____Med (Relative Feuchte): fehlt") != std::string::npos,
                 readout.c_str());
        const QPointF centre(chart->view()->width() / 2.0, chart->view()->height() / 2.0);
        // A mouse move over the view's centre must fill the readout label with a date of the shown
        // day.
        QMouseEvent move(QEvent::MouseMove, centre, chart->view()->mapToGlobal(centre),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart->view()->viewport(), &move);
        QVERIFY(chart->readout()->text().startsWith(QStringLiteral("11.11.2023 ")));

        // A single -999 in the air pressure on 15.01.2023 at 16:20 breaks its line.
        QVERIFY(chart->showChoice(choice(ViewTable::Raw, {"ld____Med"}, day(15, 1), day(15, 1))));
        const auto pressure = linesOf(chart->stationChart()->drawnSeries(0));
        QCOMPARE(pressure.size(), std::size_t(2));
        // The second run starts at the record ten minutes after the -999.
        QCOMPARE(pressure[1].first().x(), chartSeconds(velmo::makeDateTime(2023, 1, 15, 16, 30)));
        QCOMPARE(chart->stationChart()->content().series[0].unit, std::string("hPa"));
        chart->close();
    }

    void dailyChartDrawsTheBandAroundMedAndPrecipitationBars() {
        ChartWindow* chart = window_->newChartWindow(ViewTable::Averages);
        QVERIFY(chart->showChoice(choice(ViewTable::Averages,
                                         {"t2m___Min", "t2m___Med", "t2m___Max", "nied__Med"},
                                         day(1, 1), day(31, 12))));
        chart->resize(1100, 650);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        screenshot(chart, QStringLiteral("chart-daily.png"));
        velmo::ui::StationChart* station = chart->stationChart();
        const auto file = dir_ / "db0005AUS.db";
        const auto from = velmo::atMidnight(day(1, 1));
        const auto to = velmo::atMidnight(day(31, 12));
        const auto read = [&](const char* field) {
            return readColumn(file, "db0005AUS", "Datum", field, from, to);
        };
        const auto& series = station->content().series;
        QCOMPARE(series.size(), std::size_t(3));
        // Four fields make three series: Min and Max together as a band (0), Med as a line (1) and
        // precipitation as bars (2).
        QCOMPARE(int(series[0].style), int(velmo::SeriesStyle::Band));
        // 14.03.2023 has no raw records and no daily values: every curve breaks there.
        constexpr double kDay = 86400.0;
        // With a step of one day, a missing day splits the run, and the second run starts at the
        // following midnight.
        const auto medRuns = runsOf(read("t2m___Med"), kDay);
        QCOMPARE(medRuns.size(), std::size_t(2));
        QCOMPARE(medRuns[1].first().x(), chartSeconds(velmo::atMidnight(day(15, 3))));
        QCOMPARE(bandEdges(station->drawnSeries(0), false), runsOf(read("t2m___Min"), kDay));
        QCOMPARE(bandEdges(station->drawnSeries(0), true), runsOf(read("t2m___Max"), kDay));
        QCOMPARE(linesOf(station->drawnSeries(1)), medRuns);
        // Every Med lies inside its band.
        const TableColumn min = read("t2m___Min");
        const TableColumn med = read("t2m___Med");
        const TableColumn max = read("t2m___Max");
        for (std::size_t i = 0; i < med.times.size(); ++i) {
            // Days on which Med or Min is missing are skipped.
            if (!std::isnan(med.values[i]) && !std::isnan(min.values[i])) {
                QVERIFY(min.values[i] <= med.values[i] && med.values[i] <= max.values[i]);
            }
        }
        // Precipitation: one bar a day, a day wide, from the day's date on.
        const auto bars = station->drawnSeries(2);
        QCOMPARE(bars.size(), std::size_t(1));
        const Points outline = qobject_cast<QAreaSeries*>(bars[0])->upperSeries()->points();
        const TableColumn rain = read("nied__Med");
        // Each day adds four outline points. Points k+1 and k+2 are the top corners of its bar, at
        // the day's time and one day later: a value of 3 at time t gives (t, 3) and (t + 86400,
        // 3).
        QCOMPARE(outline.size(), qsizetype(4 * rain.times.size()));
        for (std::size_t i = 0; i < rain.times.size(); ++i) {
            const auto k = static_cast<qsizetype>(4 * i);
            QCOMPARE(outline[k + 1], QPointF(rain.times[i], rain.values[i]));
            QCOMPARE(outline[k + 2], QPointF(rain.times[i] + 86400.0, rain.values[i]));
        }
        chart->close();
    }

    void zoomPanResetAndExport() {
        ChartWindow* chart = window_->newChartWindow(ViewTable::Raw);
        QVERIFY(chart->showChoice(choice(ViewTable::Raw,
                                         {"t2m___Min", "t2m___Med", "t2m___Max", "nied__Med"},
                                         day(1, 3), day(31, 3))));
        chart->resize(1100, 650);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        screenshot(chart, QStringLiteral("chart-raw.png"));
        velmo::ui::StationChart* station = chart->stationChart();
        velmo::ui::ChartView* view = chart->view();
        // Before any zoom, the shown range equals the full range.
        const velmo::TimeRange full = station->fullRange();
        QCOMPARE(station->range().from, full.from);
        // A month of 10-minute records is reduced to the plot's width.
        std::size_t points = 0;
        for (const Points& line : linesOf(station->drawnSeries(1))) {
            points += static_cast<std::size_t>(line.size());
        }
        // Med alone has 31 × 144 = 4464 records, but its drawn line must stay below two points per
        // view pixel (plus 10) and above 100.
        QVERIFY(points < 2 * static_cast<std::size_t>(view->width()) + 10);
        QVERIFY(points > 100);

        // The batch tool draws the same chart as the window saves.
        TempDir out;
        // The window's PNG and the batch tool's plot of the same columns, period and view pixel
        // size must be identical images.
        QVERIFY(chart->saveAs(out / "fenster.png"));
        const std::string size =
            std::to_string(view->width()) + "x" + std::to_string(view->height());
        QCOMPARE(
            velmo::testing::runBatch(
                dir_.path(), "plot --table raw --columns t2m___Min,t2m___Med,t2m___Max,nied__Med "
                             "--from 01.03.2023 --to 31.03.2023 --size " +
                                 size + " --out '" + (out / "batch.png").string() + "'"),
            0);
        QCOMPARE(QImage(QString::fromStdString((out / "batch.png").string())),
                 QImage(QString::fromStdString((out / "fenster.png").string())));

        const QPoint middle(view->width() / 2, view->height() / 2);
        // One wheel notch (angle delta 120) at the centre shrinks the shown span to 0.8 of the
        // full span, to within a second.
        QWheelEvent wheel(middle, view->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        const double zoomed = station->range().to - station->range().from;
        QVERIFY(std::abs(zoomed - 0.8 * (full.to - full.from)) < 1.0);

        // Dragging from one time to another shows just that range.
        const int left = middle.x() - 100;
        const int right = middle.x() + 100;
        // a and b are read before the drag because timeAt depends on the range shown at that
        // moment. After the left-button drag the range is a..b to within a second.
        const double a = view->timeAt(left);
        const double b = view->timeAt(right);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(left, middle.y()));
        QTest::mouseMove(view->viewport(), QPoint(right, middle.y()));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(right, middle.y()));
        QVERIFY(std::abs(station->range().from - a) < 1.0);
        QVERIFY(std::abs(station->range().to - b) < 1.0);

        // Dragging with the right button moves the range by the dragged width.
        const velmo::TimeRange before = station->range();
        // dragged is the time width between the two pixels in the zoomed range. The move event is
        // built by hand so that it carries the held right button. Dragging from right to left
        // moves the range later by that width and keeps its span.
        const double dragged = view->timeAt(right) - view->timeAt(left);
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(right, middle.y()));
        QMouseEvent drag(QEvent::MouseMove, QPointF(left, middle.y()),
                         view->viewport()->mapToGlobal(QPointF(left, middle.y())), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &drag);
        QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, QPoint(left, middle.y()));
        const double moved = station->range().from - before.from;
        QVERIFY(std::abs(moved - dragged) < 1.0);
        QVERIFY(std::abs((station->range().to - station->range().from) - (b - a)) < 1.0);

        // Key Right shifts the range later again, and Home brings back the full range.
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(station->range().from > before.from + moved);
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(station->range().from, full.from);
        QCOMPARE(station->range().to, full.to);

        // A file name with a non-ASCII letter is written as an image of the view's size.
        QVERIFY(chart->saveAs(out / "m\u00e4rz.png"));
        QImage image(QString::fromStdString((out / "m\u00e4rz.png").string()));
        QCOMPARE(image.size(), view->size());
        // The upper-case extension is still taken as SVG. The file holds the chart's title text,
        // and no .~tmp file is left beside it.
        QVERIFY(chart->saveAs(out / "maerz.SVG"));
        const std::string svg = velmo::testing::readBytes(out / "maerz.SVG");
        QVERIFY(svg.find("<svg") != std::string::npos);
        QVERIFY(svg.find("Rohdaten 01.03.2023 - 31.03.2023") != std::string::npos);
        QVERIFY(!std::filesystem::exists(out / "maerz.SVG.~tmp"));
        // Another file type is refused with a message; nothing is written.
        QVERIFY(!chart->saveAs(out / "maerz.jpg"));
        QVERIFY(!std::filesystem::exists(out / "maerz.jpg"));
        // This is the test's first message, since init gave it a fresh interaction.
        QCOMPARE(interaction_->shown().size(), std::size_t(1));
        QVERIFY(interaction_->shown()[0].text.find(".jpg") != std::string::npos);
        chart->close();
    }

    void followsTheTableWhenItChanges() {
        ChartWindow* chart = window_->newChartWindow(ViewTable::Raw);
        QVERIFY(chart->showChoice(choice(ViewTable::Raw, {"t2m___Med"}, day(2, 2), day(2, 2))));
        velmo::ui::StationChart* station = chart->stationChart();
        QCOMPARE(linesOf(station->drawnSeries(0)).size(), std::size_t(1));
        const velmo::TimeRange full = station->fullRange();
        // Shows only the first twelve hours; the range end is checked again after the redraw
        // below.
        station->showRange({full.from, full.from + 12 * 3600.0});

        // Another program (or a command of the main window) marks a reading as missing.
        velmo::testing::execSql(dir_ / "db0005.db", "update db0005 set t2m___Med = -999 where "
                                                    "Zeit = '2023-02-02 06:00:00'");
        // tablesChanged makes the open chart read the table again.
        emit window_->tablesChanged();
        const auto lines = linesOf(station->drawnSeries(0));
        QCOMPARE(lines.size(), std::size_t(2));
        // The -999 splits the day's line into two, and the second line starts at the next record,
        // ten minutes later.
        QCOMPARE(lines[1].first().x(), chartSeconds(velmo::makeDateTime(2023, 2, 2, 6, 10)));
        // The zoomed range stays.
        QCOMPARE(station->range().to, full.from + 12 * 3600.0);
        // With 06:20 missing too, the reading of 06:10 stands alone: a dot, not lost.
        velmo::testing::execSql(dir_ / "db0005.db", "update db0005 set t2m___Med = '#NV' where "
                                                    "Zeit = '2023-02-02 06:20:00'");
        emit window_->tablesChanged();
        const auto pieces = station->drawnSeries(0);
        // The result is two lines and, last, a scatter series holding the lone reading.
        QCOMPARE(pieces.size(), std::size_t(3));
        auto* dots = qobject_cast<QScatterSeries*>(pieces.back());
        QVERIFY(dots != nullptr);
        QCOMPARE(dots->points().size(), qsizetype(1));
        QCOMPARE(dots->points()[0].x(), chartSeconds(velmo::makeDateTime(2023, 2, 2, 6, 10)));

        velmo::testing::execSql(dir_ / "db0005.db",
                                "update db0005 set t2m___Med = 1.5 where Zeit in "
                                "('2023-02-02 06:00:00', '2023-02-02 06:20:00')");
        emit window_->tablesChanged();
        // With both records present again, the day is drawn as one line.
        QCOMPARE(linesOf(station->drawnSeries(0)).size(), std::size_t(1));
        chart->close();
    }

    void anOpenDailyChartDoesNotKeepTheAveragesTableFromBeingCreatedAnew() {
        ChartWindow* chart = window_->newChartWindow(ViewTable::Averages);
        QVERIFY(
            chart->showChoice(choice(ViewTable::Averages, {"t2m___Med"}, day(1, 1), day(31, 12))));
        chart->show();
        // The queued Yes answers the question NeuMittelClick asks, so the averages are made anew
        // while the chart is open.
        interaction_->answer(velmo::ButtonYes);
        // invokeMethod calls the slot by name and returns false if no such slot exists.
        QVERIFY(QMetaObject::invokeMethod(window_.get(), "NeuMittelClick"));
        // Only the question was shown, no error.
        QCOMPARE(interaction_->shown().size(), std::size_t(1));
        // The chart of the old days stays until the table changes again.
        QVERIFY(!chart->stationChart()->drawnSeries(0).empty());
        chart->close();
        // The batch tool computes the averages again, as in initTestCase.
        QCOMPARE(velmo::testing::runBatch(dir_.path(), "average"), 0);
    }

    void refusesAChoiceWithoutColumnsOrRows() {
        ChartWindow* chart = window_->newChartWindow(ViewTable::Averages);
        // A choice with no field ticked gives the first message, and a period with no rows gives
        // the second. In both cases showChoice returns false and no station chart is made.
        Ansicht none(ViewTable::Averages, window_->averagesTable(), window_->program().attributes);
        QVERIFY(!chart->showChoice(none));
        QVERIFY(!chart->showChoice(
            choice(ViewTable::Averages, {"t2m___Med"}, day(1, 1, 2030), day(31, 1, 2030))));
        QCOMPARE(interaction_->shown().size(), std::size_t(2));
        QCOMPARE(interaction_->shown()[0].text, std::string(velmo::msg::kChartNoColumn));
        QCOMPARE(interaction_->shown()[1].text, std::string(velmo::msg::kChartNoRows));
        QVERIFY(chart->stationChart() == nullptr);
        delete chart;
    }

private:
    // A choice of the view dialog of the table: the fields ticked, the period typed.
    Ansicht choice(ViewTable kind, const std::vector<std::string>& fields, velmo::Date from,
                   velmo::Date to) const {
        // Builds the choice on the window's raw or averages table with the program's attributes;
        // tickOnly ticks just the given fields.
        const velmo::Table& table =
            kind == ViewTable::Raw ? window_->rawTable() : window_->averagesTable();
        Ansicht view(kind, table, window_->program().attributes);
        view.tickOnly(fields);
        view.setStart(from);
        view.setEnd(to);
        return view;
    }

    TempDir dir_;
    std::unique_ptr<ScriptedInteraction> interaction_;
    std::unique_ptr<velmo::ui::TMainForm> window_;
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
