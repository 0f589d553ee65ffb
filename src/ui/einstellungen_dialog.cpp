/*
 * Edits the station settings of a TMessProg in a three-tab dialog that works through a
 * StationProperties object built from that program. The remark, the month tables and the two table
 * selectors update the properties as the user edits them. The site fields are copied into the
 * properties only in OKBtnClick, which then lets properties_.OK decide whether the dialog may
 * close. The quality tab opens a separate dialog for each available parameter.
 * editStationProperties runs the whole sequence in order: it reads the program from the program
 * directory, runs the dialog, and writes the program back only after an accept, reporting each
 * Failure through the interaction and returning false.
 */
#include "ui/einstellungen_dialog.h"

#include "common/failure.h"
#include "common/messages.h"
#include "config/messprog_reader.h"
#include "config/messprog_writer.h"
#include "config/program_channels.h"
#include "qc/qk_parameters.h"
#include "ui/qt_text.h"
#include "ui/quali_einstellen_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace velmo::ui {

namespace {

// The edit masks of longitude and latitude: digits required, "," kept, "_" for a blank.
const QString kLongitudeMask = QStringLiteral("999,99;_");
const QString kLatitudeMask = QStringLiteral("99,99;_");
// The maximum length set on the editable text of the longitude and latitude direction boxes.
constexpr int kDirectionCharacters = 4;
// The month fields accept any value the field can hold.
constexpr double kMonthFieldLimit = 99999.0;

// Column headings are written with "\r\n" line breaks.
QString heading(std::string_view text) {
    // For example, "A\r\nB" becomes "A\nB", so the label breaks the line once.
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QComboBox* editableBox(const std::initializer_list<std::string_view>& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // With NoInsert, typed text never becomes a new item; OKBtnClick reads it through currentText.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view item : items) {
        box->addItem(qs(item));
    }
    return box;
}

// A month field: German number form, the given decimals and step.
QDoubleSpinBox* monthField(const QString& name, int decimals, double step, QWidget* parent) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(name);
    QLocale german(QLocale::German, QLocale::Germany);
    // The German locale gives a decimal comma, and dropping the group separator shows 12345,5
    // rather than 12.345,5.
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    field->setLocale(german);
    field->setDecimals(decimals);
    field->setSingleStep(step);
    // The range is symmetric, from -99999 to 99999.
    field->setRange(-kMonthFieldLimit, kMonthFieldLimit);
    field->setMinimumWidth(80);
    return field;
}

} // namespace

TEinstellungenDialog1::TEinstellungenDialog1(TMessProg& program,
                                             std::filesystem::path programDirectory,
                                             Interaction& interaction, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      program_(program), programDirectory_(std::move(programDirectory)), interaction_(interaction),
      properties_(program) {
    setObjectName(QStringLiteral("TEinstellungenDialog1"));
    // The pages are built in tab order, and each one creates the member widgets that OKBtnClick
    // and the handlers use later.
    setWindowTitle(qs(properties_.caption()));

    pages_ = new QTabWidget(this);
    pages_->addTab(buildStationPage(), qs(msg::kTabStation));
    pages_->addTab(buildQualityPage(), qs(msg::kTabQualityControl));
    pages_->addTab(buildAdditionalPage(), qs(msg::kTabAdditional));

    auto* ok = new QPushButton(qs(msg::kOkButton), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(qs(msg::kCancel), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &TEinstellungenDialog1::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TEinstellungenDialog1::buildStationPage() {
    // The page is created without a parent; addTab in the constructor takes it into the tab
    // widget.
    auto* page = new QWidget;
    auto* statNr = new QLabel(qs(properties_.stationNumberText()), page);
    statNr->setObjectName(QStringLiteral("StatNrLabel2"));
    auto* statName = new QLabel(qs(properties_.stationName()), page);
    statName->setObjectName(QStringLiteral("StatNameLabel2"));
    for (QLabel* shown : {statNr, statName}) {
        QFont bold = shown->font();
        bold.setBold(true);
        shown->setFont(bold);
    }

    bemerkungMemo1_ = new QPlainTextEdit(page);
    bemerkungMemo1_->setObjectName(QStringLiteral("BemerkungMemo1"));
    bemerkungMemo1_->setPlainText(qs(properties_.remarkText()));
    bemerkungMemo1_->setFixedHeight(70);
    connect(bemerkungMemo1_, &QPlainTextEdit::textChanged, this, [this] {
        // When setRemarkText reports true, the field is rewritten with the text the properties now
        // hold. The blocker keeps that setPlainText from running this handler again, and the
        // cursor is moved back to the end, where typing goes on.
        if (properties_.setRemarkText(str(bemerkungMemo1_->toPlainText()))) {
            const QSignalBlocker blocker(bemerkungMemo1_);
            bemerkungMemo1_->setPlainText(qs(properties_.remarkText()));
            bemerkungMemo1_->moveCursor(QTextCursor::End);
        }
    });

    auto* station = new QFormLayout;
    station->addRow(qs(msg::kStationNumberLabel), statNr);
    station->addRow(qs(msg::kStationNameLabel), statName);
    station->addRow(qs(msg::kRemarkLabel), bemerkungMemo1_);

    auto* site = new QGroupBox(qs(msg::kSiteGroup), page);
    standortnameEdit1_ = new QLineEdit(qs(properties_.siteName), site);
    standortnameEdit1_->setObjectName(QStringLiteral("StandortnameEdit1"));

    zeitzoneComboBox1_ = new QComboBox(site);
    zeitzoneComboBox1_->setObjectName(QStringLiteral("ZeitzoneComboBox1"));
    zeitzoneComboBox1_->setEditable(true);
    zeitzoneComboBox1_->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view zone : msg::kTimeZones) {
        zeitzoneComboBox1_->addItem(qs(zone));
    }
    // setCurrentIndex also sets the edit text to the item's text, so setEditText must come after
    // it for the stored time zone text to be the one shown.
    zeitzoneComboBox1_->setCurrentIndex(StationProperties::timeZoneItem(program_.timeZone));
    zeitzoneComboBox1_->setEditText(qs(properties_.timeZoneText));

    laengeMaskEdit1_ = new QLineEdit(site);
    laengeMaskEdit1_->setObjectName(QStringLiteral("LaengeMaskEdit1"));
    // The mask is set before the text, so the stored number is laid into the mask's positions.
    laengeMaskEdit1_->setInputMask(kLongitudeMask);
    laengeMaskEdit1_->setText(qs(properties_.longitudeNumber));
    laengeMaskEdit1_->setFixedWidth(70);
    laengeComboBox1_ = editableBox({msg::kEast, msg::kWest}, site);
    laengeComboBox1_->setObjectName(QStringLiteral("LaengeComboBox1"));
    laengeComboBox1_->lineEdit()->setMaxLength(kDirectionCharacters);
    laengeComboBox1_->setEditText(qs(properties_.longitudeDirection));

    breiteMaskEdit1_ = new QLineEdit(site);
    breiteMaskEdit1_->setObjectName(QStringLiteral("BreiteMaskEdit1"));
    breiteMaskEdit1_->setInputMask(kLatitudeMask);
    breiteMaskEdit1_->setText(qs(properties_.latitudeNumber));
    breiteMaskEdit1_->setFixedWidth(70);
    breiteComboBox1_ = editableBox({msg::kNorth, msg::kSouth}, site);
    breiteComboBox1_->setObjectName(QStringLiteral("BreiteComboBox1"));
    breiteComboBox1_->lineEdit()->setMaxLength(kDirectionCharacters);
    breiteComboBox1_->setEditText(qs(properties_.latitudeDirection));

    hoeheSpinEdit_ = new QSpinBox(site);
    hoeheSpinEdit_->setObjectName(QStringLiteral("Hoehe_SpinEdit"));
    // The spin box clamps entry to the height limits of StationProperties, so a value outside them
    // cannot be chosen.
    hoeheSpinEdit_->setRange(StationProperties::kHeightMin, StationProperties::kHeightMax);
    hoeheSpinEdit_->setValue(properties_.heightMetres);

    haudeComboBox2_ = new QComboBox(site);
    haudeComboBox2_->setObjectName(QStringLiteral("HaudeComboBox2"));
    for (std::string_view crop : msg::kHaudeCropItems) {
        haudeComboBox2_->addItem(qs(crop));
    }
    haudeComboBox2_->setCurrentIndex(properties_.haudeCrop);

    auto* longitude = new QHBoxLayout;
    longitude->addWidget(laengeMaskEdit1_);
    longitude->addWidget(laengeComboBox1_);
    longitude->addStretch();
    auto* latitude = new QHBoxLayout;
    latitude->addWidget(breiteMaskEdit1_);
    latitude->addWidget(breiteComboBox1_);
    latitude->addStretch();
    auto* height = new QHBoxLayout;
    height->addWidget(hoeheSpinEdit_);
    height->addWidget(new QLabel(qs(msg::kHeightUnit), site));
    height->addStretch();
    auto* siteForm = new QFormLayout(site);
    siteForm->addRow(qs(msg::kSiteNameLabel), standortnameEdit1_);
    siteForm->addRow(qs(msg::kTimeZoneLabel), zeitzoneComboBox1_);
    siteForm->addRow(qs(msg::kLongitudeLabel), longitude);
    siteForm->addRow(qs(msg::kLatitudeLabel), latitude);
    siteForm->addRow(qs(msg::kHeightLabel), height);
    siteForm->addRow(qs(msg::kHaudeCropLabel), haudeComboBox2_);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(station);
    layout->addWidget(site);
    layout->addStretch();
    return page;
}

QWidget* TEinstellungenDialog1::buildQualityPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const std::vector<std::string> codes = channelCodes(program_);
    for (const QKParameter& parameter : qkParameters()) {
        const int index = parameter.number - 1;
        auto* button = new QPushButton(qs(parameter.buttonCaption), page);
        button->setObjectName(QStringLiteral("QKButton%1").arg(parameter.number));
        // Without auto-default, a focused parameter button does not take over Enter from OK.
        button->setAutoDefault(false);
        button->setMinimumWidth(170);
        // A button is enabled only when qkParameterAvailable accepts the parameter against the
        // channel codes of the program.
        button->setEnabled(qkParameterAvailable(parameter, codes));
        connect(button, &QPushButton::clicked, this, [this, &parameter] {
            ZeigeQualiEinstellen(this, parameter.buttonCaption, program_, programDirectory_,
                                 interaction_);
        });
        qualityButtons_[static_cast<std::size_t>(index)] = button;
        // The buttons fill columns of six from the top. For example, parameter 8 has index 7 and
        // goes to row 1, column 1.
        grid->addWidget(button, index % 6, index / 6);
    }
    // The stretch under the sixth row keeps the buttons at the top of the page.
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* TEinstellungenDialog1::buildAdditionalPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(heading(msg::kAngstroemHeading), page), 0, 1, Qt::AlignBottom);
    grid->addWidget(new QLabel(heading(msg::kHaudeFactorsHeading), page), 0, 2, Qt::AlignBottom);
    grid->addWidget(new QLabel(heading(msg::kRatioHeading), page), 0, 3, Qt::AlignBottom);

    angstromComboBox1_ = new QComboBox(page);
    angstromComboBox1_->setObjectName(QStringLiteral("AngstromComboBox1"));
    for (std::string_view item : msg::kAngstroemItems) {
        angstromComboBox1_->addItem(qs(item));
    }
    haudeComboBox1_ = new QComboBox(page);
    haudeComboBox1_->setObjectName(QStringLiteral("HaudeComboBox1"));
    for (std::string_view crop : msg::kHaudeFactorCrops) {
        haudeComboBox1_->addItem(qs(crop));
    }
    grid->addWidget(angstromComboBox1_, 1, 1);
    grid->addWidget(haudeComboBox1_, 1, 2);
    grid->addWidget(new QLabel(qs(msg::kRatioSubHeading), page), 1, 3, Qt::AlignCenter);

    // The month abbreviations only make up the object names of the fields; the labels come from
    // kMonthLabels.
    static constexpr std::array<const char*, 12> kMonthNames = {
        "Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int month = 0; month < 12; ++month) {
        const auto m = static_cast<std::size_t>(month);
        const QString name = QLatin1String(kMonthNames[m]);
        grid->addWidget(new QLabel(qs(msg::kMonthLabels[m]), page), month + 2, 0);
        // Each month has three fields on its row; month 0 gives "Jan_A", "Jan_H" and "Jan_N" in
        // rows 2 and below, under the headings and selectors.
        coefficientFields_[m] = monthField(name + QStringLiteral("_A"), 3, 0.001, page);
        factorFields_[m] = monthField(name + QStringLiteral("_H"), 2, 0.01, page);
        ratioFields_[m] = monthField(name + QStringLiteral("_N"), 2, 0.01, page);
        grid->addWidget(coefficientFields_[m], month + 2, 1);
        grid->addWidget(factorFields_[m], month + 2, 2);
        grid->addWidget(ratioFields_[m], month + 2, 3);
    }
    // Each column is filled before its valueChanged connection exists, so this first fill leaves
    // the properties untouched.
    showColumn(coefficientFields_, properties_.coefficients());
    showColumn(factorFields_, properties_.factors());
    showColumn(ratioFields_, properties_.ratios());

    for (std::size_t m = 0; m < 12; ++m) {
        connect(coefficientFields_[m], &QDoubleSpinBox::valueChanged, this,
                [this, m](double value) { properties_.setCoefficient(m, value); });
        connect(factorFields_[m], &QDoubleSpinBox::valueChanged, this,
                [this, m](double value) { properties_.setFactor(m, value); });
        connect(ratioFields_[m], &QDoubleSpinBox::valueChanged, this,
                [this, m](double value) { properties_.setRatio(m, value); });
    }
    // The connection is made after the items are added, so the index change from adding the first
    // item does not call selectAngstroem. A later choice refreshes only the coefficient column.
    connect(angstromComboBox1_, &QComboBox::currentIndexChanged, this, [this](int index) {
        properties_.selectAngstroem(index);
        showColumn(coefficientFields_, properties_.coefficients());
    });
    connect(haudeComboBox1_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A crop choice likewise refreshes only the factor column; the ratio column has no
        // selector.
        properties_.selectCrop(index);
        showColumn(factorFields_, properties_.factors());
    });
    return page;
}

void TEinstellungenDialog1::showColumn(const std::array<QDoubleSpinBox*, 12>& fields,
                                       const MonthlyTable& values) {
    // Shown without reporting back, so that values nobody touched keep all their digits.
    for (std::size_t m = 0; m < 12; ++m) {
        const QSignalBlocker blocker(fields[m]);
        // setValue rounds to the field's decimals. For example, a 3-decimal field shows a stored
        // 0.2346 as 0.235, while the property keeps 0.2346 until the field is edited.
        fields[m]->setValue(values[m]);
    }
}

void TEinstellungenDialog1::OKBtnClick() {
    // The site fields reach the properties only here, so their values are read again at every OK,
    // including after a failed one.
    properties_.siteName = str(standortnameEdit1_->text());
    properties_.timeZoneText = str(zeitzoneComboBox1_->currentText());
    properties_.longitudeNumber = str(laengeMaskEdit1_->text());
    properties_.longitudeDirection = str(laengeComboBox1_->currentText());
    properties_.latitudeNumber = str(breiteMaskEdit1_->text());
    properties_.latitudeDirection = str(breiteComboBox1_->currentText());
    properties_.heightMetres = hoeheSpinEdit_->value();
    properties_.haudeCrop = haudeComboBox2_->currentIndex();
    // If OK returns false, the dialog stays open with everything the user entered.
    if (properties_.OK(interaction_)) {
        accept();
    }
}

bool editStationProperties(QWidget* parent, const std::filesystem::path& programDirectory,
                           Interaction& interaction) {
    // The program lives only for this call. The dialog gets it by reference, and it is written
    // back after an accept.
    TMessProg program;
    try {
        readMessProg(programDirectory, program);
    } catch (const Failure& failure) {
        interaction.error(failure.what());
        return false;
    }
    // The wait cursor covers only the building of the dialog and is restored before exec, so the
    // modal dialog shows the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TEinstellungenDialog1 dialog(program, programDirectory, interaction, parent);
    QApplication::restoreOverrideCursor();
    // A cancel leaves the file on disk as it was read.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    try {
        // A write Failure is shown and reported as false even though the dialog was accepted.
        writeMessProg(programDirectory, program);
    } catch (const Failure& failure) {
        interaction.error(failure.what());
        return false;
    }
    return true;
}

} // namespace velmo::ui
