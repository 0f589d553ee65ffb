/*
 * Shows a QualiEinstellen editor as a dialog for the quality limits of one parameter. It has a
 * list of the entry's measured-value channels, a combo of channels to add, three LimitSpinEdit
 * fields (lower limit, upper limit, variability) and a read-only overview tree. The dialog keeps
 * no data of its own: each button and field event goes to the editor, then refresh or
 * refreshFields rebuilds the widgets from the editor's state. ZeigeQualiEinstellen reads the
 * limits, runs the dialog, and writes the limits back only when it is accepted.
 */
#include "ui/quali_einstellen_dialog.h"

#include "common/failure.h"
#include "common/messages.h"
#include "config/program_channels.h"
#include "ui/limit_spin_edit.h"
#include "ui/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace velmo::ui {

namespace {

// Number of entries the channel combo shows before it scrolls.
constexpr int kVisibleChoices = 7;

QPushButton* makeButton(std::string_view caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(qs(caption), parent);
    button->setObjectName(QLatin1String(name));
    // Not auto-default, so Enter does not press whichever button has focus; only OK is made the
    // default below.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TQualiEinstellenDialog1::TQualiEinstellenDialog1(QualiEinstellen& editor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor) {
    setObjectName(QStringLiteral("TQualiEinstellenDialog1"));
    setWindowTitle(qs(msg::kQcDialogCaption));

    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    QFont bold = label5_->font();
    bold.setBold(true);
    // The parameter name that refresh puts here is shown bold at 1.2 times the normal size.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    label5_->setFont(bold);

    textListBox1_ = new QListWidget(this);
    textListBox1_->setObjectName(QStringLiteral("TextListBox1"));
    textListBox1_->setFixedSize(130, 150);
    auto* listLabel = new QLabel(qs(msg::kQcMeasuredValues), this);
    listLabel->setBuddy(textListBox1_);

    auswahlComboBox1_ = new QComboBox(this);
    auswahlComboBox1_->setObjectName(QStringLiteral("AuswahlComboBox1"));
    auswahlComboBox1_->setMaxVisibleItems(kVisibleChoices);
    auswahlComboBox1_->setMinimumWidth(110);
    auto* add = makeButton(msg::kQcAdd, "HinzufuegenSpeedButton1", this);
    auto* remove = makeButton(msg::kQcRemove, "EntfSpeedButton1", this);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    const std::array<std::string_view, 3> labels = {msg::kQcLowerLimit, msg::kQcUpperLimit,
                                                    msg::kQcVariability};
    // The loop casts the index to LimitKind, so the labels must follow the Lower, Upper,
    // Variability order of that enum.
    for (int i = 0; i < 3; ++i) {
        auto* field = new LimitSpinEdit(this);
        field->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
        spinEdits_[static_cast<std::size_t>(i)] = field;
        fields->addRow(qs(labels[static_cast<std::size_t>(i)]), field);
        bindField(static_cast<LimitKind>(i));
    }

    auto* overview = new QGroupBox(qs(msg::kQcOverview), this);
    uebersichtTreeView1_ = new QTreeWidget(overview);
    uebersichtTreeView1_->setObjectName(QStringLiteral("UebersichtTreeView1"));
    uebersichtTreeView1_->setHeaderHidden(true);
    uebersichtTreeView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uebersichtTreeView1_->setSelectionMode(QAbstractItemView::NoSelection);
    uebersichtTreeView1_->setFixedWidth(200);
    auto* overviewLayout = new QVBoxLayout(overview);
    overviewLayout->addWidget(uebersichtTreeView1_);

    standardSpeedButton1_ = makeButton(msg::kQcStandard, "StandardSpeedButton1", this);
    auto* ok = makeButton(msg::kOkButton, "OKSpeedButton1", this);
    ok->setDefault(true);
    auto* cancel = makeButton(msg::kCancel, "AbbrechenSpeedButton1", this);

    // Left: the channels of the entry and the channels to add; below them the limits.
    auto* channels = new QGridLayout;
    channels->addWidget(listLabel, 0, 0);
    // The list spans four grid rows beside the add and remove buttons; row 3 stretches so the
    // buttons stay at the top.
    channels->addWidget(textListBox1_, 1, 0, 4, 1);
    channels->addWidget(add, 1, 1);
    channels->addWidget(auswahlComboBox1_, 1, 2);
    channels->addWidget(remove, 2, 1);
    channels->setRowStretch(3, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(label5_);
    left->addLayout(channels);
    left->addLayout(fields);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(overview);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(standardSpeedButton1_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Passes the combo's current text; refresh leaves the combo at index -1, so with nothing
    // picked an empty string reaches the editor.
    connect(add, &QPushButton::clicked, this, [this] {
        editor_.HinzufuegenSpeedButton1Click(str(auswahlComboBox1_->currentText()));
        refresh();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = textListBox1_->currentRow();
        // No selected row (currentRow -1) is passed as nullopt, and the editor decides what that
        // means.
        editor_.EntfSpeedButton1Click(row < 0 ? std::nullopt
                                              : std::optional(static_cast<std::size_t>(row)));
        refresh();
    });
    connect(standardSpeedButton1_, &QPushButton::clicked, this, [this] {
        editor_.StandardSpeedButton1Click();
        // Standard changes only the limit values, so only the fields are redrawn.
        refreshFields();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // The dialog closes only when the editor accepts the entries; otherwise it stays open.
        if (editor_.OKSpeedButton1Click()) {
            accept();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

// Each field's three signals go to the editor for that field's kind, then all fields show the
// editor's text. The editor's rules can therefore replace what was typed or stepped.
void TQualiEinstellenDialog1::bindField(LimitKind kind) {
    LimitSpinEdit* field = spinEdit(kind);
    connect(field, &LimitSpinEdit::typed, this, [this, kind](const QString& text) {
        editor_.typeInto(kind, str(text));
        refreshFields();
    });
    connect(field, &LimitSpinEdit::stepped, this, [this, kind](int steps) {
        editor_.spin(kind, steps);
        refreshFields();
    });
    connect(field, &LimitSpinEdit::left, this, [this, kind] {
        editor_.leave(kind);
        refreshFields();
    });
}

void TQualiEinstellenDialog1::refresh() {
    label5_->setText(qs(editor_.parameterName()));
    standardSpeedButton1_->setVisible(editor_.standardVisible());

    // Both lists are rebuilt from scratch after each change of the editor.
    textListBox1_->clear();
    for (const std::string& row : editor_.messwerte()) {
        textListBox1_->addItem(qs(row));
    }
    auswahlComboBox1_->clear();
    for (const std::string& code : editor_.auswahl()) {
        auswahlComboBox1_->addItem(qs(code));
    }
    // No channel is preselected after a rebuild.
    auswahlComboBox1_->setCurrentIndex(-1);

    uebersichtTreeView1_->clear();
    // Each overview node becomes a top-level item with its children beneath, all shown expanded.
    for (const OverviewNode& node : editor_.uebersicht()) {
        auto* item = new QTreeWidgetItem(uebersichtTreeView1_, QStringList{qs(node.text)});
        for (const std::string& child : node.children) {
            new QTreeWidgetItem(item, QStringList{qs(child)});
        }
    }
    uebersichtTreeView1_->expandAll();
    refreshFields();
}

void TQualiEinstellenDialog1::refreshFields() {
    for (LimitKind kind : {LimitKind::Lower, LimitKind::Upper, LimitKind::Variability}) {
        spinEdit(kind)->showText(qs(editor_.field(kind).text()));
    }
}

// Returns true only when the dialog was accepted and the limits were written. A Failure while
// reading or writing is shown as an error and returns false.
bool ZeigeQualiEinstellen(QWidget* parent, std::string_view parameterName, const TMessProg& program,
                          const std::filesystem::path& programDirectory, Interaction& interaction) {
    const std::vector<std::string> codes = channelCodes(program);
    std::unique_ptr<QualiEinstellen> editor;
    try {
        editor = std::make_unique<QualiEinstellen>(
            parameterName, codes, readQualityLimits(programDirectory, program.sectionName, codes),
            interaction);
    } catch (const Failure& failure) {
        interaction.error(failure.what());
        return false;
    }
    // The dialog keeps a reference to the editor, which outlives it inside this function.
    TQualiEinstellenDialog1 dialog(*editor, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    try {
        // Runs only after Accepted, so Cancel leaves the stored limits unchanged.
        writeQualityLimits(programDirectory, program.sectionName, editor->limits(),
                           editor->channelCount());
    } catch (const Failure& failure) {
        interaction.error(failure.what());
        return false;
    }
    return true;
}

} // namespace velmo::ui
