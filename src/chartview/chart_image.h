#pragma once

#include "chart/chart_content.h"
#include "chart/screen_reduction.h"

#include <QSize>
#include <filesystem>

namespace velmo::ui {

// The default size of a chart written without a window.
inline constexpr QSize kChartImageSize{1200, 700};

// Writes the chart of the content over the range as a PNG or SVG file (by the file's extension,
// any letter case) of the given size: drawn off screen, into a temporary file beside the
// target that replaces it only when it is complete, so a failure keeps an earlier file. A
// failure (another extension, a file that cannot be written) is a Failure with its message.
// Needs a QApplication.
void writeChartImage(const ChartContent& content, TimeRange range, QSize size,
                     const std::filesystem::path& file);

} // namespace velmo::ui
