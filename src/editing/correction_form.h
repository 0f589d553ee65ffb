#pragma once

#include "common/interaction.h"

#include <string>
#include <string_view>

namespace velmo {

// The column of the raw table that the correction dialog steps through. Positions count from
// 0 for the first record.
class CorrectionColumn {
public:
    virtual ~CorrectionColumn() = default;
    // The record at the position becomes the current one of the table.
    virtual void makeCurrent(long long position) = 0;
    // The field's value text of the record ("12,5", "-999", "#NV").
    virtual std::string valueText(long long position) = 0;
    // The record's time stamp as the dialog shows it.
    virtual std::string timeStamp(long long position) = 0;
    virtual std::string source() = 0;    // the raw table's path
    virtual std::string fieldName() = 0; // the column's field name
};

// What the caller hands over before the dialog is shown.
struct CorrectionInputs {
    long long recordCount = 0;
    long long position = 0; // of the record in the middle box, from 0
    int variabilityLimit = 0;
    int errorKind = 0; // 1 variability error, otherwise plausibility error
    double previousValue = 0.0;
    double nextValue = 0.0;
    std::string minimum; // label texts as the error line holds the limits
    std::string maximum;
    std::string variability;
    std::string edit1; // texts of the previous, the flagged and the next record
    std::string edit2;
    std::string edit3;
};

// How the correction dialog ends: OK writes the middle box into the record at the position,
// abort ("&Weiter") leaves this error uncorrected, cancel ends the corrections.
enum class CorrectionResult { Ok, Abort, Cancel };

// The logic of the correction dialog for one error of the quality-control test: the faulty
// value between its neighbours, the test of a corrected value, and the stepping through the
// neighbouring records of the same column. The neighbour test keeps the values handed over at
// opening, wherever the stepping has moved the window.
class CorrectionForm {
public:
    CorrectionForm(const CorrectionInputs& inputs, CorrectionColumn& column);

    // Labels.
    const std::string& quelle() const { return quelle_; }
    const std::string& datum() const { return datum_; }
    const std::string& merkmal() const { return merkmal_; }
    const std::string& minimum() const { return inputs_.minimum; }
    const std::string& maximum() const { return inputs_.maximum; }
    const std::string& variabilitaet() const { return inputs_.variability; }
    std::string_view fehlerart() const;

    // The three value boxes; only the middle one can be edited.
    const std::string& edit1() const { return edit1_; }
    const std::string& edit2() const { return edit2_; }
    const std::string& edit3() const { return edit3_; }
    void setEdit2(std::string text) { edit2_ = std::move(text); }

    long long position() const { return position_; }

    // The test of the middle box: the missing-value band passes; outside minimum..maximum
    // fails with the range message; a value that differs from both neighbours by more than the
    // variability limit fails without a message.
    bool Bereichtest(Interaction& interaction) const;
    // "&Übernehmen": true when the test passes and the dialog closes with OK.
    bool ChangeBtnClick(Interaction& interaction) const { return Bereichtest(interaction); }

    void ZurueckbuttonClick();
    void VorwaertsbuttonClick();

private:
    void showRecord(long long position);

    CorrectionInputs inputs_;
    CorrectionColumn& column_;
    long long position_;
    std::string quelle_;
    std::string datum_;
    std::string merkmal_;
    std::string edit1_;
    std::string edit2_;
    std::string edit3_;
};

} // namespace velmo
