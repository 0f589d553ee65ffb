// velmoclc-batch plot --out FILE.png|FILE.svg --table raw|averages [--columns C1,...]
// [--from D] [--to D] [--size WxH]: the chart of the chart window, drawn without a window, of
// the columns and the period chosen as the view dialog chooses them.

#include "batch/command.h"
#include "batch/export_options.h"
#include "batch/station_tables.h"
#include "chart/chart_content.h"
#include "chartview/chart_image.h"
#include "common/failure.h"
#include "common/messages.h"
#include "config/active_program_reader.h"

#include <QApplication>
#include <charconv>

namespace velmo::batch {

namespace {

// Both bounds are inclusive and apply to width and height alike.
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 10000;

// Parses "WxH", for example "800x600". from_chars must consume everything before the first 'x' and
// everything after it, so "800x600px" and "x600" fail. Each side must lie within 200..10000.
QSize parseSize(const std::string& text) {
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    const bool ok = x != std::string::npos &&
                    std::from_chars(text.data(), text.data() + x, width).ptr == text.data() + x &&
                    std::from_chars(text.data() + x + 1, text.data() + text.size(), height).ptr ==
                        text.data() + text.size() &&
                    width >= kSmallestSide && width <= kLargestSide && height >= kSmallestSide &&
                    height <= kLargestSide;
    if (!ok) {
        throw UsageError{std::string(msg::kBadOptionValue) + "--size: " + text};
    }
    return {width, height};
}

} // namespace

int runPlot(CommandContext& context) {
    // Each option is taken out of the context in turn, so requireNoMore sees only what no step
    // claimed.
    const ExportOptions options = takeExportOptions(context);
    const auto tableText = context.takeOption("--table");
    if (!tableText) {
        throw UsageError{std::string(msg::kPlotTableMissing)};
    }
    if (*tableText != "raw" && *tableText != "averages") {
        throw UsageError{std::string(msg::kBadOptionValue) + "--table: " + *tableText};
    }
    const ViewTable kind = *tableText == "raw" ? ViewTable::Raw : ViewTable::Averages;
    const auto sizeText = context.takeOption("--size");
    // Without --size, the chart gets ui::kChartImageSize.
    const QSize size = sizeText ? parseSize(*sizeText) : ui::kChartImageSize;
    context.requireNoMore();

    const ActiveProgram program = readActiveProgram(context.home);
    Table table;
    // The view table is opened and ordered by its key before the view and query are built on it.
    openViewTable(table, context.home, program, kind);
    Ansicht view(kind, table, program.attributes);
    ViewQuery query;
    applyExportView(view, options, table, query);
    const ChartContent content = chartContentOf(view, query, program.attributes, program.title);
    // A period with no rows is a Failure with exit code 1, raised before Qt is started.
    if (content.data.times.empty()) {
        throw Failure(std::string(msg::kChartNoRows));
    }

    // Qt draws the chart; without a screen it draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication keeps references to argc and argv, so both are locals that live until return.
    // The name is a writable array because argv holds char*.
    int argc = 1;
    char name[] = "velmoclc-batch";
    char* argv[] = {name, nullptr};
    // Built after the environment is set, since the platform is chosen when QApplication is
    // constructed. It must exist before the chart is drawn.
    const QApplication application(argc, argv);
    ui::writeChartImage(content, fullRange(content.data), size, options.out);
    context.interaction.information(fillIn(msg::kChartSaved, {options.out.string()}));
    return 0;
}

} // namespace velmo::batch
