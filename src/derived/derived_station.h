#pragma once

#include "common/interaction.h"
#include "config/ini_document.h"
#include "config/messprog.h"
#include "derived/potential_evaporation.h"
#include "derived/station_parameters.h"
#include "derived/sun_position_line.h"
#include "derived/sunshine_duration.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmo::derived {

// A key the derived-values run needs is absent: the run stops with this numbered message.
struct DerivedRunStop {
    int messageNumber = 0;
    MessageIcon icon = MessageIcon::Warning;
};

// The station keys of the derived-values run. The run reads them itself from the active
// measurement program's section of sessions.ini and tests each key for presence: the defaults
// that the program reader supplies for missing keys do not apply here. Location, time zone,
// record interval and crop are read at once; the coefficient tables and the height when a day
// first needs them, so a run whose days never need them ends normally without them.
class DerivedStation {
public:
    // Reads sessions.ini of the program directory. Throws DerivedRunStop with 64945, 64946 or
    // 64947 (warning) when Laenge, Breite or Zeitzone is absent, in this order, and Failure for
    // a longitude or latitude whose direction is given but whose number is not readable.
    static DerivedStation read(const std::filesystem::path& programDirectory);

    // StatNr as text: names the sun-position files (empty when absent).
    const std::string& stationNumberText() const { return stationNumberText_; }
    const SunSite& site() const { return site_; }
    int recordIntervalMinutes() const { return recordIntervalMinutes_; }
    double recordHours() const { return derived::recordHours(recordIntervalMinutes_); }
    // The selected crop; none for selector 0, an absent key and a selector outside 1 to 11.
    const std::optional<HaudeCrop>& crop() const { return crop_; }

    // Angström coefficients of month 1 to 12. DerivedRunStop 64973 (error) when Angstroem_A or
    // Angstroem_B is absent.
    AngstroemCoefficients angstroem(int month);
    // Height and Verhaeltnis_N of month 1 to 12. DerivedRunStop 64974 (error) when Hoehe is
    // absent, 64975 (error) when Verhaeltnis_N is absent.
    EvaporationSite evaporationSite(int month);
    // Factor of the selected crop in month 1 to 12. A station without the crop's table (the
    // station properties dialog always writes all of them) takes the standard factors that the
    // dialog would show for it. Requires a selected crop.
    double cropFactor(int month);

private:
    // A monthly table of the section, read and checked (twelve numbers) on first use; absent:
    // none.
    const MonthlyTable* table(std::string_view key, std::optional<MonthlyTable>& cache);

    IniDocument document_;
    std::string section_;
    std::string stationNumberText_;
    SunSite site_;
    int recordIntervalMinutes_ = 60;
    std::optional<HaudeCrop> crop_;

    std::optional<MonthlyTable> angstroemA_;
    std::optional<MonthlyTable> angstroemB_;
    std::optional<MonthlyTable> verhaeltnisN_;
    std::optional<MonthlyTable> cropFactors_;
};

} // namespace velmo::derived
