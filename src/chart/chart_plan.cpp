/*
 * Decides how the ticked columns of a view are drawn. planChart gives each ticked box its view
 * column (1 upward, in tick order) and looks up its channel with channelOfField unless the field
 * is a derived one. A channel's ticked Min and Max become one band, precipitation becomes bars,
 * and all else becomes lines. Colour groups are handed out per channel. unitOfField and legendText
 * supply each series' unit and caption: derived names are checked first, then the channel code is
 * matched against kUnits.
 */
#include "chart/chart_plan.h"

#include "db/channel_codes.h"
#include "db/field_naming.h"

#include <array>
#include <map>
#include <utility>

namespace velmo {

namespace {

// The units of the channel codes the system knows, compared without blanks.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kUnits = {{
    {"wr", "°"},
    {"wg", "m/s"},
    {"t2m", "°C"},
    {"tbn", "°C"},
    {"bod5", "°C"},
    {"bod20", "°C"},
    {"rf", "%"},
    {"nied", "mm"},
    {"gs", "W/m²"},
    {"ld", "hPa"},
    {"QFN", "hPa"},
    {"baro", "hPa"},
    {"akku", "V"},
}};

// substr stops at the end of text, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The derived columns of the averages table: evaporation in mm, the sunshine duration and the
// sun times (clock texts, drawn as hours of the day) in h.
std::optional<std::string_view> derivedUnit(std::string_view fieldName) {
    // Checked before any channel lookup, so a derived field never takes a channel's unit.
    if (startsWith(fieldName, "PE_")) {
        return "mm";
    }
    if (fieldName == "SD" || fieldName == "SA" || fieldName == "SU" || fieldName == "TL") {
        return "h";
    }
    return std::nullopt;
}

// For example, "t2m___Min" gives "Min". A name shorter than three characters gives an empty
// suffix, which matches neither Min nor Max.
std::string_view suffixOf(std::string_view fieldName) {
    return fieldName.size() >= 3 ? fieldName.substr(fieldName.size() - 3) : std::string_view();
}

// A null channel is never precipitation, so a column without a channel is never drawn as bars.
bool isPrecipitation(const TMerkmal* channel) {
    return channel != nullptr && removeBlanks(channel->code) == removeBlanks(kPrecipitationCode);
}

} // namespace

// A blank is skipped while the text is still empty or already ends in a blank. Runs of blanks
// become one and leading blanks vanish. The loop below removes a trailing blank. Only ' ' counts
// as a blank.
std::string legendText(std::string_view caption) {
    std::string text;
    for (const char c : caption) {
        if (c == ' ' && (text.empty() || text.back() == ' ')) {
            continue;
        }
        text += c;
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::string unitOfField(std::string_view fieldName, const AttributeList& attributes) {
    if (auto unit = derivedUnit(fieldName)) {
        return std::string(*unit);
    }
    const TMerkmal* channel = channelOfField(fieldName, attributes);
    if (channel == nullptr) {
        return {};
    }
    const std::string code = removeBlanks(channel->code);
    for (const auto& [known, unit] : kUnits) {
        if (code == known) {
            return std::string(unit);
        }
    }
    return {};
}

std::vector<ChartSeries> planChart(const std::vector<ColumnCheckbox>& tickedBoxes,
                                   const AttributeList& attributes) {
    // The view's columns follow the ticked boxes in field order, after the key.
    struct Column {
        int viewColumn;
        const ColumnCheckbox* box;
        const TMerkmal* channel;
    };
    std::vector<Column> columns;
    // The index is shifted by one because view field 0 is the key.
    for (std::size_t i = 0; i < tickedBoxes.size(); ++i) {
        const ColumnCheckbox& box = tickedBoxes[i];
        const bool derived = derivedUnit(box.fieldName).has_value();
        columns.push_back({static_cast<int>(i) + 1, &box,
                           derived ? nullptr : channelOfField(box.fieldName, attributes)});
    }

    // Min and Max of one channel found among the ticked columns.
    std::map<const TMerkmal*, std::pair<int, int>> extremes;
    for (const Column& column : columns) {
        // Precipitation never becomes a band, even when both its Min and Max are ticked.
        if (column.channel == nullptr || isPrecipitation(column.channel)) {
            continue;
        }
        auto& pair = extremes.try_emplace(column.channel, -1, -1).first->second;
        const std::string_view suffix = suffixOf(column.box->fieldName);
        // A later column with the same suffix for the same channel overwrites the earlier one.
        if (sameFieldName(suffix, "Min")) {
            pair.first = column.viewColumn;
        } else if (sameFieldName(suffix, "Max")) {
            pair.second = column.viewColumn;
        }
    }

    std::vector<ChartSeries> series;
    // Each channel gets one colour; a column of no channel gets its own.
    std::map<const TMerkmal*, int> groups;
    int nextGroup = 0;
    // Groups are numbered in order of first appearance, and each column without a channel takes a
    // new number. For columns t2m Min, t2m Max, rf Med and PE_a, t2m gets 0, rf gets 1 and PE_a
    // gets 2.
    const auto groupOf = [&](const Column& column) {
        if (column.channel == nullptr) {
            return nextGroup++;
        }
        auto [it, added] = groups.try_emplace(column.channel, nextGroup);
        if (added) {
            ++nextGroup;
        }
        return it->second;
    };
    for (const Column& column : columns) {
        ChartSeries one;
        one.column = column.viewColumn;
        one.caption = legendText(column.box->caption);
        one.unit = unitOfField(column.box->fieldName, attributes);
        if (isPrecipitation(column.channel)) {
            one.style = SeriesStyle::Bars;
        } else if (column.channel != nullptr) {
            // at() finds an entry here because the loop above registered every column with a
            // non-precipitation channel.
            const auto [min, max] = extremes.at(column.channel);
            if (min > 0 && max > 0) {
                // The Max column gets no series of its own and no colour group; the band's
                // upperColumn carries it.
                if (column.viewColumn == max) {
                    continue; // drawn with its Min as the band
                }
                // Only the Min column becomes the band, captioned with the code and description. A
                // ticked Med of the same channel stays a line in the same colour group.
                if (column.viewColumn == min) {
                    one.style = SeriesStyle::Band;
                    one.upperColumn = max;
                    one.caption = removeBlanks(column.channel->code) + " Min–Max (" +
                                  column.channel->description + ")";
                }
            }
        }
        one.colourGroup = groupOf(column);
        series.push_back(std::move(one));
    }
    return series;
}

} // namespace velmo
