// Spans in fonts of their own (DejaVu Sans Bold and Oblique inside DejaVu Sans) on the private X
// server, against the test's own reference: each run of a font shaped alone by HarfBuzz, its
// pen carried on from the run before, on the paragraph font's lines.
#include "ReferenceText.h"
#include "graphics/VideoStack.h"

#include "Impl/GraphicMgrImpl.h"
#include "Settings/Settings.h"
#include "rig/CaseNames.h"
#include "rig/Pixels.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tamo::Color;
using Tamo::GraphicMgrImpl;
using Span = Tamo::GraphicMgr::TextSpan;
using Style = Tamo::GraphicMgr::TextBoxStyle;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr int SIZE = 22;
constexpr int LEFT = 6;
constexpr int TOP = 12;
constexpr int REGULAR = 1;
constexpr int BOLD = 2;
constexpr int OBLIQUE = 3;
constexpr int LARGER_BOLD = 4;  // the bold face at another pixel height
constexpr int UNKNOWN = 9;
constexpr Color BACKGROUND(0xFF203040);
constexpr Color WHITE(0xFFFFFFFF);
constexpr Color GOLD(0xFFFFC040);

// FILES is built from this string, so it has to stay above it to be initialised first.
const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/";
const std::map<int, std::string> FILES = {{REGULAR, DEJAVU + "DejaVuSans.ttf"},
                                          {BOLD, DEJAVU + "DejaVuSans-Bold.ttf"},
                                          {OBLIQUE, DEJAVU + "DejaVuSans-Oblique.ttf"}};

// Compared whole in RefusedSpanFonts, so rewording the condition or the message of the report
// fails that test.
const char* const REPORT =
    "areSpanFontsUsable && \"範囲のフォントが不正です。\" (a span's font is not registered or not of the paragraph "
    "font's pixel height)";

// A run of a line as the reference draws it, in one font, each glyph in the colour of its
// byte's span.
struct FontRun {
    int font;
    std::string text;
};
using Line = std::vector<FontRun>;  // a wrapped line's spaces at its end left out

// A caret on `line` before byte `byteInRun` of its run `run`, at the text's byte `byte`.
struct CaretCase {
    int byte;
    std::size_t line;
    std::size_t run;
    std::size_t byteInRun;
};

struct SpanFontCase {
    std::string name;
    std::string text;
    // Byte counts, one span after the other from the text's start; bytes past the last span take
    // the paragraph's font and colour.
    std::vector<Span> spans;
    bool isWrappedAfterTheFirstLine;  // in a box as wide as the reference's first line
    std::vector<Line> lines;
    CaretCase caret;
};

// The expected runs follow fonts, not colours: "AVAV" is one run though its spans meet after the
// first A, so kerning across the colour change is checked. In the wrapped case one bold span of 8
// bytes covers "jig quip" and goes on into the second line, and the space at the break is in no
// run.
const SpanFontCase CASES[] = {
    {"ABoldWordInsideASentence",
     "To Wavy jig",
     {{3, WHITE}, {4, GOLD, BOLD}},
     false,
     {{{REGULAR, "To "}, {BOLD, "Wavy"}, {REGULAR, " jig"}}},
     {5, 0, 1, 2}},
    {"AnItalicWordInsideASentence",
     "To Wavy jig",
     {{3, WHITE}, {4, WHITE, OBLIQUE}},
     false,
     {{{REGULAR, "To "}, {OBLIQUE, "Wavy"}, {REGULAR, " jig"}}},
     {6, 0, 1, 3}},
    {"ABoldRunOfTwoColoursShapedWhole",
     "AVAV To",
     {{1, WHITE, BOLD}, {3, GOLD, BOLD}},
     false,
     {{{BOLD, "AVAV"}, {REGULAR, " To"}}},
     {2, 0, 0, 2}},
    {"ABoldRunWrappedAcrossALineEnd",
     "Wavy jig quip",
     {{5, WHITE}, {8, GOLD, BOLD}},
     true,
     {{{REGULAR, "Wavy "}, {BOLD, "jig"}}, {{BOLD, "quip"}}},
     {11, 1, 0, 2}},
    {"TheParagraphsOwnFontByItsId", "AV To", {{2, GOLD, REGULAR}}, false, {{{REGULAR, "AV To"}}}, {1, 0, 0, 1}},
};

// GoogleTest finds this by the argument's type; without it a failure would print the case's bytes.
void PrintTo(const SpanFontCase& c, std::ostream* out) { *out << c.name; }

// The same rounding as the reference gives its glyph positions, so sizes and carets can be
// compared exactly.
int toPixels(long pen) { return static_cast<int>(std::floor((static_cast<double>(pen) + 32.0) / 64.0)); }

// Draws a scene twice through the same frame calls, once with the library's text and once with
// ReferenceFont, and compares the pixels. Expected sizes and carets come from the reference's pens
// too, so no measured number is written down.
class SpanFontStack : public graphics::VideoStack<> {
protected:
    void SetUp() override
    {
        // A fatal failure in the called SetUp returns from that function alone; the macro stops
        // this one as well.
        ASSERT_NO_FATAL_FAILURE(VideoStack::SetUp());
        graphics_ = std::make_unique<GraphicMgrImpl>(false, WIDTH, HEIGHT);
        for (const auto& file : FILES) {
            ASSERT_TRUE(graphics_->loadFont(file.first, file.second.c_str(), SIZE)) << file.second;
        }
        // For the refused cases: the same file, but 26 pixels high instead of 22.
        ASSERT_TRUE(graphics_->loadFont(LARGER_BOLD, FILES.at(BOLD).c_str(), SIZE + 4));
    }

    // Made on first use and kept for the test. An id without an entry in FILES throws, so
    // LARGER_BOLD and UNKNOWN have no reference.
    const text::ReferenceFont& reference(int font)
    {
        std::unique_ptr<text::ReferenceFont>& reference = references_[font];
        if (reference == nullptr) {
            reference = std::make_unique<text::ReferenceFont>(FILES.at(font), SIZE);
        }
        return *reference;
    }

    // The reference draws through here as well, so both frames share the clear colour and set-up.
    rig::Frame drawFrame(const std::function<void(GraphicMgrImpl&)>& draw)
    {
        graphics_->setClearColor(BACKGROUND);
        graphics_->beginFrame();
        draw(*graphics_);
        graphics_->endFrame();
        return rig::Frame::readFront();
    }

    // The pen after the line's runs from `0` to `end` (26.6).
    long penAfter(const Line& line, std::size_t end)
    {
        long pen = 0;
        for (std::size_t i = 0; i < end; ++i) {
            pen += reference(line[i].font).advance(line[i].text);
        }
        return pen;
    }

    // The runs are found in `text` in their order.
    rig::Frame drawReference(const std::string& text, const std::vector<Span>& spans, const std::vector<Line>& lines)
    {
        return drawFrame([&](GraphicMgrImpl&) {
            const text::ReferenceFont& paragraph = reference(REGULAR);
            std::size_t runFirst = 0;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const int baseline = TOP + paragraph.ascender() + static_cast<int>(i) * paragraph.lineHeight();
                long pen = 0;
                for (const FontRun& run : lines[i]) {
                    // The search starts where the previous run began, so a run's text must not
                    // occur between there and its own place.
                    runFirst = text.find(run.text, runFirst);
                    // Clusters count from the run's start; adding `runFirst` makes them bytes of
                    // the text, as the spans count them.
                    const auto colorOfByte = [&](std::size_t byte) { return colorOf(spans, runFirst + byte); };
                    pen = reference(run.font).drawRun(run.text, LEFT, baseline, pen, colorOfByte);
                }
            }
        });
    }

    // `end` is the first byte after the span. With counts 3 and 4, byte 3 is not below 3 but is
    // below 7, so it takes the second colour; byte 7 lies past both and gets the white that the
    // tests pass for the whole text.
    static Color colorOf(const std::vector<Span>& spans, std::size_t byte)
    {
        std::size_t end = 0;
        for (const Span& span : spans) {
            end += static_cast<std::size_t>(span.byteCount);
            if (byte < end) {
                return span.color;
            }
        }
        return WHITE;
    }

    // Zero means no wrapping. Otherwise two pixels of slack let the first line fit, yet leave too
    // little for the next word.
    int boxOf(const SpanFontCase& c)
    {
        return c.isWrappedAfterTheFirstLine ? toPixels(penAfter(c.lines[0], c.lines[0].size())) + 2 : 0;
    }

    std::vector<int> referenceSize(const std::vector<Line>& lines)
    {
        int width = 0;
        for (const Line& line : lines) {
            width = std::max(width, toPixels(penAfter(line, line.size())));
        }
        return {width, static_cast<int>(lines.size()) * reference(REGULAR).lineHeight()};
    }

    static std::vector<int> sizeOf(Tamo::Vector2i size) { return {size.x, size.y}; }

    static std::string differences(const rig::Frame& frame, const rig::Frame& expected)
    {
        return frame.differencesFrom(expected.width(), expected.height(),
                                     [&](int x, int y) { return expected.at(x, y); });
    }

    std::map<int, std::unique_ptr<text::ReferenceFont>> references_;
};

class SpanFonts : public SpanFontStack, public testing::WithParamInterface<SpanFontCase> {};

TEST_P(SpanFonts, ImmediateAndHeldSpansShowTheReferencesRunsInTheirFonts)
{
    const SpanFontCase& c = GetParam();
    const int box = boxOf(c);
    const rig::Frame expected = drawReference(c.text, c.spans, c.lines);
    for (const bool isHeld : {false, true}) {
        const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
            // Nothing lifts the hold inside the frame, so the held turn expects the end of the
            // frame to show the text.
            g.holdDrawing(isHeld);
            EXPECT_EQ(g.drawSpannedTextBox(REGULAR, LEFT, TOP, box, c.text.c_str(), WHITE, c.spans.data(),
                                           static_cast<int>(c.spans.size()), Style()),
                      static_cast<int>(c.lines.size()));
        });
        EXPECT_EQ(differences(frame, expected), "") << (isHeld ? "held" : "immediate");
    }
}

TEST_P(SpanFonts, TheSpannedLayoutIsMeasuredAndHitTestedAsDrawn)
{
    const SpanFontCase& c = GetParam();
    const int box = boxOf(c);
    const int count = static_cast<int>(c.spans.size());
    EXPECT_EQ(sizeOf(graphics_->measureSpannedTextBox(REGULAR, c.text.c_str(), box, c.spans.data(), count, Style())),
              referenceSize(c.lines));
    const Line& line = c.lines[c.caret.line];
    const FontRun& run = line[c.caret.run];
    // Both pens are added in 26.6 and rounded once. penBefore shapes the whole run, so kerning up
    // to the caret counts: byte 5 of "To Wavy jig" comes after "To " in the regular font and the
    // "Wa" of a bold "Wavy".
    const int x = toPixels(penAfter(line, c.caret.run) + reference(run.font).penBefore(run.text, c.caret.byteInRun));
    // Relative to the box's corner, so TOP is not added.
    const int y = static_cast<int>(c.caret.line) * reference(REGULAR).lineHeight();
    const Tamo::GraphicMgr::TextCaret caret =
        graphics_->getSpannedTextCaret(REGULAR, c.text.c_str(), box, c.spans.data(), count, Style(), c.caret.byte);
    EXPECT_EQ(std::vector<int>({caret.x, caret.y, caret.height}),
              std::vector<int>({x, y, reference(REGULAR).lineHeight()}));
    // The way back from point to byte: the caret's own x, two pixels down to be inside its line.
    EXPECT_EQ(graphics_->getSpannedTextOffsetAt(REGULAR, c.text.c_str(), box, c.spans.data(), count, Style(), x, y + 2),
              c.caret.byte);
}

INSTANTIATE_TEST_SUITE_P(Text, SpanFonts, testing::ValuesIn(CASES), rig::nameOfCase<SpanFontCase>);

// A font that cannot stand in the paragraph is reported, and its span keeps its colour in the
// paragraph's font, drawn, measured and hit-tested alike.
struct RefusedFontCase {
    std::string name;
    int font;
};

void PrintTo(const RefusedFontCase& c, std::ostream* out) { *out << c.name; }

// The first is loaded, but at another height; the second has no font under its id.
const RefusedFontCase REFUSED[] = {{"AFontOfAnotherPixelHeight", LARGER_BOLD}, {"AFontNotRegistered", UNKNOWN}};

class RefusedSpanFonts : public SpanFontStack, public testing::WithParamInterface<RefusedFontCase> {};

TEST_P(RefusedSpanFonts, AreReportedAndTheSpanTakesTheParagraphsFont)
{
    const std::vector<Span> spans = {{3, WHITE}, {4, GOLD, GetParam().font}};
    // One run, as a span whose font is refused no longer splits the shaping; its colour stays on
    // bytes 3 to 6.
    const std::vector<Line> lines = {{{REGULAR, "To Wavy jig"}}};
    const rig::Frame expected = drawReference("To Wavy jig", spans, lines);
    // Stays open through the measuring below: two reports are expected, one from drawing and one
    // from measuring.
    const rig::StderrCapture capture;
    const rig::Frame frame = drawFrame([&](GraphicMgrImpl& g) {
        EXPECT_EQ(g.drawSpannedTextBox(REGULAR, LEFT, TOP, 0, "To Wavy jig", WHITE, spans.data(), 2, Style()), 1);
    });
    EXPECT_EQ(differences(frame, expected), "");
    EXPECT_EQ(sizeOf(graphics_->measureSpannedTextBox(REGULAR, "To Wavy jig", 0, spans.data(), 2, Style())),
              referenceSize(lines));
    EXPECT_EQ(rig::reportsIn(capture.text(), "Impl/GraphicMgrImpl.cpp"), std::vector<std::string>(2, REPORT));
}

INSTANTIATE_TEST_SUITE_P(Text, RefusedSpanFonts, testing::ValuesIn(REFUSED), rig::nameOfCase<RefusedFontCase>);

// A span's font released and another loaded under its id: the layout kept of the first is not
// drawn with the face that went.
TEST_F(SpanFontStack, ASpanFontReleasedAndLoadedAnewIsDrawnInTheNewFace)
{
    const std::vector<Span> spans = {{3, WHITE}, {4, GOLD, BOLD}};
    const auto draw = [&](GraphicMgrImpl& g) {
        g.drawSpannedTextBox(REGULAR, LEFT, TOP, 0, "To Wavy", WHITE, spans.data(), 2, Style());
    };
    // This frame is thrown away; it is drawn so that a layout with the bold face exists before
    // that face goes.
    drawFrame(draw);
    graphics_->releaseFont(BOLD);
    ASSERT_TRUE(graphics_->loadFont(BOLD, FILES.at(OBLIQUE).c_str(), SIZE));
    // The reference picks its file by id and still has the bold one under BOLD, so the new face is
    // asked for as OBLIQUE, while `spans` keeps naming BOLD.
    const rig::Frame expected = drawReference("To Wavy", spans, {{{REGULAR, "To "}, {OBLIQUE, "Wavy"}}});
    const rig::Frame frame = drawFrame(draw);
    EXPECT_EQ(differences(frame, expected), "");
}

}
