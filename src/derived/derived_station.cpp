/*
 * Reads a derived run's station keys from the active section of the session file and serves its
 * monthly tables on demand. read loads the document once, stops at the first of longitude,
 * latitude and time zone that is absent, and converts the site values. angstroem, evaporationSite
 * and cropFactor later read from the kept document through table, which caches each monthly table
 * in its own optional, so each table is parsed at most once per station object. A missing key
 * raises DerivedRunStop only when a caller first asks for it.
 */
#include "derived/derived_station.h"

#include "common/messages.h"
#include "config/monthly_table.h"
#include "config/session_file.h"

#include <algorithm>

namespace velmo::derived {

namespace {

constexpr std::string_view kAngstroemA = "Angstroem_A";
constexpr std::string_view kAngstroemB = "Angstroem_B";
constexpr std::string_view kVerhaeltnisN = "Verhaeltnis_N";

// The result is dereferenced without an end test, so the key must be one of the tables in the read
// order.
const MonthlyTableKey& monthlyTableKey(std::string_view key) {
    const auto& tables = monthlyTablesReadOrder();
    return *std::find_if(tables.begin(), tables.end(),
                         [key](const MonthlyTableKey& table) { return table.key == key; });
}

double entryOfMonth(const MonthlyTable& table, int month) {
    // The month is clamped to 1 to 12 and made zero-based: month 0 reads the January entry, 13 the
    // December entry.
    return table[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

} // namespace

DerivedStation DerivedStation::read(const std::filesystem::path& programDirectory) {
    DerivedStation station;
    station.document_ = sessionFile(programDirectory).load();
    station.section_ = activeSection(station.document_);
    const auto value = [&station](std::string_view key) {
        return station.document_.value(station.section_, key);
    };
    // The keys are tested in this order, so a section lacking both longitude and latitude reports
    // the longitude.
    const auto laenge = value(key::kLongitude);
    if (!laenge) {
        throw DerivedRunStop{msg::kLongitudeMissing, MessageIcon::Warning};
    }
    const auto breite = value(key::kLatitude);
    if (!breite) {
        throw DerivedRunStop{msg::kLatitudeMissing, MessageIcon::Warning};
    }
    const auto zeitzone = value(key::kTimeZone);
    if (!zeitzone) {
        throw DerivedRunStop{msg::kTimeZoneMissing, MessageIcon::Warning};
    }
    station.site_.longitudeDegrees = longitudeDegrees(*laenge);
    station.site_.latitudeDegrees = latitudeDegrees(*breite);
    station.site_.zoneMeridianDegrees = zoneMeridianDegrees(timeZoneHours(*zeitzone));
    // An absent station number becomes an empty text.
    station.stationNumberText_ = value(key::kStationNumber).value_or("");
    const auto interval = value(key::kRecordInterval);
    // An absent interval key is passed on as none, and recordIntervalMinutes chooses the value for
    // that case.
    station.recordIntervalMinutes_ = derived::recordIntervalMinutes(
        interval ? std::optional<std::string_view>(*interval) : std::nullopt);
    const auto haude = value(key::kHaudeCrop);
    station.crop_ =
        haudeCrop(haudeSelector(haude ? std::optional<std::string_view>(*haude) : std::nullopt));
    return station;
}

const MonthlyTable* DerivedStation::table(std::string_view key,
                                          std::optional<MonthlyTable>& cache) {
    // Only the key's presence is tested here; readMonthlyTable reads and checks the numbers. An
    // absent key leaves the cache empty, so every later call tests again and answers null.
    if (!cache) {
        if (!document_.value(section_, key)) {
            return nullptr;
        }
        cache = readMonthlyTable(document_, section_, monthlyTableKey(key));
    }
    return &*cache;
}

AngstroemCoefficients DerivedStation::angstroem(int month) {
    const MonthlyTable* a = table(kAngstroemA, angstroemA_);
    // B is looked up only when A exists. Either one being absent raises the same message.
    const MonthlyTable* b = a ? table(kAngstroemB, angstroemB_) : nullptr;
    if (!a || !b) {
        throw DerivedRunStop{msg::kAngstroemMissing, MessageIcon::Error};
    }
    return {entryOfMonth(*a, month), entryOfMonth(*b, month)};
}

EvaporationSite DerivedStation::evaporationSite(int month) {
    // The height is not cached; it is tested and converted on every call.
    const auto hoehe = document_.value(section_, key::kHeight);
    if (!hoehe) {
        throw DerivedRunStop{msg::kHeightMissing, MessageIcon::Error};
    }
    const MonthlyTable* ratio = table(kVerhaeltnisN, verhaeltnisN_);
    if (!ratio) {
        throw DerivedRunStop{msg::kSunshineRatioMissing, MessageIcon::Error};
    }
    return {heightMetres(*hoehe), entryOfMonth(*ratio, month)};
}

double DerivedStation::cropFactor(int month) {
    // crop_ is dereferenced, so a crop must be selected. Presence is not tested before the read,
    // because readMonthlyTable answers standard factors for an absent table.
    if (!cropFactors_) {
        // readMonthlyTable gives the standard factors for an absent table.
        cropFactors_ = readMonthlyTable(document_, section_, monthlyTableKey(crop_->factorKey));
    }
    return entryOfMonth(*cropFactors_, month);
}

} // namespace velmo::derived
