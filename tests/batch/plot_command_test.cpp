/*
 * Tests the plot command on the example station. A PNG of raw columns must state the requested
 * size in its header. An SVG of daily averages must carry its title. Each refused call must exit
 * with its status and message and leave an earlier chart file as it was. The fixture's plot() runs
 * the command through runBatchErrors, and the messages are searched for in run.out.
 */
#include "batch_runner.h"
#include "export/export_fixture.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace velmo {
namespace {

using testing::readBytes;
using testing::runBatchErrors;
using testing::TempDir;

// The width and height a PNG file states in its header.
std::pair<unsigned, unsigned> pngSize(const std::string& bytes) {
    // Reads four bytes from offset at as a big-endian unsigned number. bytes.at throws on a short
    // file instead of reading past its end.
    const auto big = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
        }
        return value;
    };
    // The IHDR chunk follows the 8-byte PNG signature and its own 4-byte length and 4-byte type,
    // so the width sits at byte 16 and the height at byte 20.
    return {big(16), big(20)};
}

class PlotCommandTest : public ::testing::Test {
protected:
    void SetUp() override { testing::writeExampleStation(dir.path()); }

    testing::BatchRun plot(const std::string& options) const {
        return runBatchErrors("--home '" + dir.path().string() + "' plot " + options);
    }
    std::string out(const std::string& name) const {
        return "--out '" + (dir / name).string() + "' ";
    }

    TempDir dir;
};

TEST_F(PlotCommandTest, WritesPngAndSvgOfTheChosenColumns) {
    const auto png =
        plot(out("roh.png") + "--table raw --columns temp1_Med,rf____Med --size 800x500");
    EXPECT_EQ(png.status, 0) << png.out;
    const std::string image = readBytes(dir / "roh.png");
    // pngSize reads up to byte 23, so the file must hold more than that.
    ASSERT_GT(image.size(), 24u);
    // Bytes 1 to 3 of the PNG signature spell "PNG".
    EXPECT_EQ(image.substr(1, 3), "PNG");
    EXPECT_EQ(pngSize(image), std::make_pair(800u, 500u));

    const auto svg =
        plot(out("tage.svg") + "--table averages --columns t2m___Min,t2m___Max,nied__Med "
                               "--from 05.03.2001 --to 12.03.2001");
    EXPECT_EQ(svg.status, 0) << svg.out;
    const std::string text = readBytes(dir / "tage.svg");
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("Tageswerte 05.03.2001 - 12.03.2001"), std::string::npos);
    // No file with the .~tmp suffix may be left beside the chart.
    EXPECT_FALSE(std::filesystem::exists(dir / "tage.svg.~tmp"));
}

TEST_F(PlotCommandTest, RefusesWrongUseAndKeepsAnEarlierFile) {
    testing::writeBytes(dir / "alt.png", "earlier chart");
    const struct {
        std::string options;
        int status;
        std::string message;
    } cases[] = {
        {out("alt.png") + "--columns temp1_Med", 2, "Die Option --table fehlt"},
        {out("alt.png") + "--table hourly", 2, "--table: hourly"},
        {out("alt.png") + "--table raw --size 20x20", 2, "--size: 20x20"},
        {"--table raw", 2, "Die Option --out fehlt."},
        {out("alt.png") + "--table raw --columns unbekannt", 1, "unbekannt"},
        {out("alt.png") + "--table raw --from 01.01.2030 --to 31.01.2030", 1,
         "Im gewählten Zeitraum gibt es keine Datensätze."},
        {out("alt.jpg") + "--table raw", 1, "nicht als .jpg"},
        {"--out '" + (dir / "fehlt" / "neu.png").string() + "' --table raw", 1, "kann nicht nach"},
    };
    // Status 2 marks wrong usage: a missing option, an unknown table or a size too small. Status 1
    // marks a failure: an unknown column, an empty period, an unsupported extension or a folder
    // that doesn't exist.
    for (const auto& c : cases) {
        const auto run = plot(c.options);
        EXPECT_EQ(run.status, c.status) << c.options << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.options << "\n" << run.out;
    }
    // Every case but one targets alt.png, so its unchanged text shows that no refused run
    // overwrote it. No alt.jpg was made for the unsupported extension.
    EXPECT_EQ(readBytes(dir / "alt.png"), "earlier chart");
    EXPECT_FALSE(std::filesystem::exists(dir / "alt.jpg"));
}

} // namespace
} // namespace velmo
