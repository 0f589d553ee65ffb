/*
 * A free-standing chart window for one table. "Choose" opens the table's view dialog, and the
 * accepted choice is applied to the window's own ViewQuery and turned into ChartContent, which
 * StationChart holds and ChartView draws. choice_ keeps the last successful choice, both to
 * pre-tick the dialog and for reload. The chart and view are created with the first content and
 * afterwards only given new content. Saving writes the content, the current range and the view's
 * size to a PNG or SVG file.
 */
#include "ui/chart_window.h"

#include "chartview/chart_image.h"
#include "common/failure.h"
#include "common/messages.h"
#include "ui/ansicht_dialog.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace velmo::ui {

namespace {

constexpr QSize kWindowSize{1100, 650};

} // namespace

ChartWindow::ChartWindow(ViewTable kind, const Table& table, const AttributeList& attributes,
                         std::string stationTitle, Interaction& interaction, QWidget* parent)
    : QWidget(parent, Qt::Window), kind_(kind), table_(table), attributes_(attributes),
      stationTitle_(std::move(stationTitle)), interaction_(interaction) {
    setObjectName(QStringLiteral("ChartWindow"));
    // Closing deletes the window, so anyone holding a pointer to it must not use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(msg::kChartCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ChartBar"));
    // Actions are connected with this window as context, so the connections end when the window is
    // destroyed.
    const auto addButton = [this, bar](std::string_view caption, auto handler) {
        QAction* action = bar->addAction(qs(caption));
        // The button shows the caption as it stands, "..." and accelerator included.
        action->setIconText(qs(caption));
        connect(action, &QAction::triggered, this, handler);
    };
    addButton(msg::kChartChoose, [this] { choose(); });
    addButton(msg::kChartReset, [this] {
        // Does nothing until the first chart has been shown.
        if (chart_ != nullptr) {
            chart_->resetRange();
        }
    });
    bar->addSeparator();
    addButton(msg::kChartSavePng, [this] { saveWithDialog(msg::kChartPngFilter, ".png"); });
    addButton(msg::kChartSaveSvg, [this] { saveWithDialog(msg::kChartSvgFilter, ".svg"); });
    layout->addWidget(bar);
    readout_ = new QLabel(qs(msg::kChartHint), this);
    readout_->setObjectName(QStringLiteral("ChartReadout"));
    readout_->setContentsMargins(6, 2, 6, 4);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(readout_);
    resize(kWindowSize);
}

bool ChartWindow::choose() {
    // Held through the base class so either dialog can be used; it is deleted when choose returns.
    std::unique_ptr<TAnsichtDialog> dialog;
    if (kind_ == ViewTable::Raw) {
        dialog = std::make_unique<TAnsichtRohDlg>(table_, query_, attributes_, interaction_, this);
        // The raw export's date/time layout is hidden because the chart does not use it.
        dialog->hideLayoutChoice();
    } else {
        dialog = std::make_unique<TAnsichtDlg>(table_, query_, attributes_, interaction_, this);
    }
    dialog->setWindowTitle(qs(kind_ == ViewTable::Raw ? msg::kChartChoiceRawCaption
                                                      : msg::kChartChoiceAveragesCaption));
    // restore ignores a stored choice whose table kind or field names no longer match.
    if (choice_) {
        dialog->restore(*choice_);
    }
    if (dialog->exec() != QDialog::Accepted) {
        return false;
    }
    return showChoice(dialog->ansicht());
}

bool ChartWindow::showChoice(const Ansicht& choice) {
    // The wait cursor is removed on both paths before any message, so a message box is never shown
    // under it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<ChartContent> content;
    try {
        choice.apply(table_, query_);
        content = chartContentOf(choice, query_, attributes_, stationTitle_);
    } catch (const Failure& failure) {
        query_.close();
        QApplication::restoreOverrideCursor();
        interaction_.error(failure.what());
        return false;
    }
    QApplication::restoreOverrideCursor();
    // content is always set here, because reaching this line means the try block finished. An
    // empty result keeps the earlier choice and chart.
    if (content->data.times.empty()) {
        interaction_.error(std::string(msg::kChartNoRows));
        return false;
    }
    // The choice is stored only once it has produced rows, so reload and the next choose use the
    // last working choice.
    choice_ = choice;
    showContent(std::move(*content));
    // A new choice starts at the full range; chart_ exists once showContent has run.
    chart_->resetRange();
    return true;
}

void ChartWindow::showContent(ChartContent content) {
    setWindowTitle(
        qs(std::string(msg::kChartCaption) + std::string(msg::kCaptionSeparator) + content.title));
    if (chart_ != nullptr) {
        chart_->setContent(std::move(content));
        return;
    }
    chart_ = new StationChart(std::move(content), this);
    view_ = new ChartView(chart_, this);
    view_->setObjectName(QStringLiteral("ChartView"));
    connect(view_, &ChartView::hovered, readout_, &QLabel::setText);
    // Placed at index 1, between the toolbar and the readout, with stretch 1 so the chart takes
    // all spare height.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, view_, 1);
}

// Does nothing until a chart exists. It reopens the query and reads the stored choice again;
// because showContent only swaps the content of an existing chart, the range is not reset.
void ChartWindow::reload() {
    if (!choice_ || chart_ == nullptr) {
        return;
    }
    try {
        query_.open();
        showContent(chartContentOf(*choice_, query_, attributes_, stationTitle_));
    } catch (const Failure& failure) {
        query_.close();
        // The table changed under the chart (e.g. created anew): the old chart stays, the
        // reason is shown where the readout is.
        readout_->setText(qs(failure.what()));
    }
}

bool ChartWindow::saveAs(const std::filesystem::path& file) {
    if (chart_ == nullptr) {
        return false;
    }
    try {
        writeChartImage(chart_->content(), chart_->range(), view_->size(), file);
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
        return false;
    }
    readout_->setText(qs(fillIn(msg::kChartSaved, {file.string()})));
    return true;
}

void ChartWindow::saveWithDialog(std::string_view filter, std::string_view extension) {
    if (chart_ == nullptr) {
        return;
    }
    QString name =
        QFileDialog::getSaveFileName(this, qs(msg::kChartCaption), QString(), qs(filter));
    if (name.isEmpty()) {
        return;
    }
    // The extension is added only when it is missing, ignoring case: "plot" becomes "plot.png",
    // while "plot.PNG" stays as it is.
    if (!name.endsWith(qs(extension), Qt::CaseInsensitive)) {
        name += qs(extension);
    }
    // saveAs reports its own errors, so its result is not needed here.
    saveAs(name.toStdString());
}

} // namespace velmo::ui
