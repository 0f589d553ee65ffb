/*
 * Renders a station chart off screen into a PNG or SVG file. writeChartImage first takes the image
 * type from the extension, then builds the chart in a scene of its own and lets Qt lay it out
 * twice, so that reduction uses the real plot width. paintInto writes a temporary file, which
 * replaces the target only after painting succeeds. Errors become Failure exceptions carrying a
 * filled-in message.
 */
#include "chartview/chart_image.h"

#include "chartview/station_chart.h"
#include "common/failure.h"
#include "common/messages.h"
#include "common/replace_file.h"
#include "ui/qt_text.h"

#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

namespace velmo::ui {

namespace {

enum class ImageType { Png, Svg };

ImageType typeOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing first accepts ".PNG" and ".Svg" alike.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") {
        return ImageType::Png;
    }
    if (extension == ".svg") {
        return ImageType::Svg;
    }
    // Without an extension the message names the whole file name instead of an empty text.
    throw Failure(
        fillIn(msg::kChartBadFileType, {extension.empty() ? file.filename().string() : extension}));
}

// Paints the scene into the file; false when the file could not be written.
bool paintInto(QGraphicsScene& scene, QSize size, ImageType type, const QString& file) {
    const QRectF target(QPointF(0, 0), size);
    if (type == ImageType::Png) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new image holds undefined pixels, so it is filled white before painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, target, target);
        painter.end();
        return image.save(file, "PNG");
    }
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(size);
    svg.setViewBox(target);
    svg.setTitle(qs(msg::kChartCaption));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    painter.fillRect(target, Qt::white);
    scene.render(&painter, target, target);
    // Success needs both a clean end of painting and a file that is not empty.
    return painter.end() && QFile(file).size() > 0;
}

} // namespace

void writeChartImage(const ChartContent& content, TimeRange range, QSize size,
                     const std::filesystem::path& file) {
    // Checking the type first makes an unknown extension fail before anything is drawn.
    const ImageType type = typeOf(file);
    StationChart station(content);
    QGraphicsScene scene;
    QChart* chart = station.chart();
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    station.showRange(range);
    // Qt lays charts out in posted events: the axes and the legend take their room first,
    // then the rows are reduced to the plot's width and laid out again.
    QCoreApplication::sendPostedEvents();
    station.setPixelColumns(static_cast<int>(chart->plotArea().width()));
    QCoreApplication::sendPostedEvents();

    std::filesystem::path temporary = file;
    // The temporary sits beside the target, named after it with ".~tmp" appended; a failed paint
    // removes it again.
    temporary += ".~tmp";
    const QString temporaryName = QString::fromStdString(temporary.string());
    if (!paintInto(scene, size, type, temporaryName)) {
        discardTemporary(temporary);
        throw Failure(fillIn(msg::kChartCannotWrite, {file.string()}));
    }
    if (const std::error_code error = replaceByTemporary(temporary, file)) {
        throw Failure(fillIn(msg::kChartCannotWrite, {file.string()}) + " " + error.message());
    }
    // Once out of the scene, the chart is deleted by the station's destructor, which deletes only
    // a chart without a scene.
    scene.removeItem(chart);
}

} // namespace velmo::ui
