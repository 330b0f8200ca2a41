#ifndef TAMO_GRAPHICMGR_H
#define TAMO_GRAPHICMGR_H

#include <Tamo/Color.h>
#include <Tamo/Export.h>
#include <Tamo/Polygon.h>
#include <Tamo/Sprite.h>

namespace Tamo {

/// How a drawing combines with what the screen already has (see GraphicMgr::setBlendMode). The
/// colours are the drawing's (the vertex colour times the texel) and the screen's, from 0 to 1.
enum class BlendMode {
    ALPHA,       ///< drawing times its alpha, plus the screen times one minus it: the default
    ADDITIVE,    ///< drawing times its alpha, added to the screen: light, fire, sparks
    MULTIPLIED,  ///< the screen times the drawing's colour, alpha unused: shade, tint
    REPLACE,     ///< the drawing, alpha and all, written in place of the screen's pixels
};

/// The display, the textures by the game's own identifiers, and drawing. Positions are
/// logical pixels from the top-left corner of the screen, y downwards; F11 switches between
/// window and full screen in every game.
class TAMO_API GraphicMgr {
public:
    virtual ~GraphicMgr() = default;
    /// The colour of the screen behind each frame; its alpha is not used.
    virtual void setClearColor(Color color) = 0;
    /// Draws with the current texture (see setTexture), or in the vertex colours when there
    /// is none. A polygon of fewer than 3 vertices draws nothing.
    virtual void drawPolygon(Polygon polygon) = 0;
    /// Loads a PNG file, read relative to the current directory. False when it does not
    /// load (one line on standard error says why); `id` is registered even then, as an
    /// empty entry. 32768 is the built-in font's identifier and always taken. An `id` that
    /// is already registered keeps its texture: a precondition report, and false. The file
    /// is read again only where F11 loses the textures, so it may change or go after the load.
    virtual bool loadTexture(int id, const char* fileName) = 0;
    virtual void releaseTexture(int id) = 0;
    /// Makes the texture current for every later drawPolygon, also in later frames, until
    /// the next setTexture or unsetTexture. An empty entry leaves no texture current.
    virtual void setTexture(int id) = 0;
    virtual void unsetTexture() = 0;
    /// In pixels; 256 for an entry whose file did not load or an unknown id.
    virtual int getTextureWidth(int id) = 0;
    /// In pixels; 256 for an entry whose file did not load or an unknown id.
    virtual int getTextureHeight(int id) = 0;
    /// Draws text in the 8 x 16 pixel font (codes 0 to 127) with its top-left corner at
    /// (x, y). Leaves the font as the current texture: call unsetTexture before drawing a
    /// plain polygon.
    virtual void drawString(int x, int y, const char* text, Color color) = 0;
    /// While drawing is held, polygons and text are gathered and drawn together, with the same
    /// pixels, in parts of about 1,500 sprites and when the hold is released; the hold ends
    /// with the frame. Release it before any GL call of the game's own.
    virtual void holdDrawing(bool isHeld) = 0;
    virtual bool isDrawingHeld() = 0;
    /// The logical screen size given to System::initialize, in pixels, also in full screen.
    virtual int getScreenWidth() = 0;
    /// The logical screen height given to System::initialize, in pixels.
    virtual int getScreenHeight() = 0;
    /// Loads a font under `id` (its own numbering, apart from the textures'; 0 is the built-in
    /// font's): the file `fileOrPattern`, read relative to the current directory (TrueType,
    /// OpenType, the first face of a .ttc collection, or a bitmap font FreeType reads: BDF,
    /// PCF), or, where no such file exists, fontconfig's best match for it as a pattern
    /// ("sans-serif", "Noto Sans CJK JP:bold", "monospace:lang=ja"). `pixelHeight` is the em
    /// size in pixels, 4 to 512; the line height is the font's own at that size. False when
    /// nothing loads (one line on standard error says why, and `id` stays free), and, with a
    /// precondition report, for id 0, a pixel height out of range or an id already loaded.
    /// A pattern that matches another family than the one asked for loads, and a line names
    /// the file chosen. The font stays in memory: it is never read from disk again.
    virtual bool loadFont(int id, const char* fileOrPattern, int pixelHeight) = 0;
    /// Frees the font and its glyphs; an unknown id or 0 is a precondition report.
    virtual void releaseFont(int id) = 0;
    /// Draws UTF-8 text with the top-left corner of its first line's box at (x, y), rounded to
    /// whole pixels: the ascender is at y, and each line feed (U+000A) starts a line one line
    /// height down.
    /// Characters the font lacks come from a fallback font that has them (fontconfig's
    /// choice), malformed UTF-8 as U+FFFD. A combining mark (Unicode's categories Mn, Mc, Me)
    /// after 30 in a row is left out, as Unicode's stream-safe text format allows no more. The
    /// colour's alpha multiplies the glyphs' coverage.
    /// Font 0 draws the 8 x 16 font's characters (printable ASCII) and the rest by fallback at
    /// 16 pixels. Draws nothing for a null text, and nothing with a precondition report for an
    /// unknown font or for x or y beyond -16777215 to 16777215 (or not a number), where a
    /// float has no whole pixels left. Held drawing gathers text as it does polygons. Leaves no
    /// texture current, as unsetTexture does.
    virtual void drawText(int fontId, float x, float y, const char* utf8, Color color) = 0;
    /// The width and height in pixels that drawText (`wrapWidth` 0) or drawTextBox would cover:
    /// the widest line's advance and the lines' height, the largest int for a size beyond it.
    /// (0, 0) for an empty or null text or an unknown font (a precondition report).
    virtual Vector2i measureText(int fontId, const char* utf8, int wrapWidth) = 0;
    /// drawText with the lines wrapped to `wrapWidth` pixels (0 or less: no wrapping) at the
    /// break opportunities of Unicode's line-breaking rules: between most CJK characters, never
    /// before closing punctuation (。、」) or a small kana, after the spaces of Latin text, and
    /// inside a word only when it is longer than a line. Spaces at a wrapped line's end take no
    /// room. Returns the number of lines drawn; 0 for an empty or null text, an unknown font or
    /// a position out of range.
    virtual int drawTextBox(int fontId, float x, float y, int wrapWidth, const char* utf8, Color color) = 0;
    /// Keeps the drawing that follows, polygons and text, held or not, inside a rectangle of the
    /// screen (logical pixels: the top-left corner and the size, a negative size taken as 0)
    /// and inside the clip already in force, until the matching popClip. Clips nest 32 deep:
    /// a push beyond that is a precondition report and narrows nothing, and so its pop restores
    /// nothing. Every clip ends with the frame.
    virtual void pushClip(int x, int y, int width, int height) = 0;
    /// Gives back the clip in force before the last pushClip, or the whole screen; with no clip
    /// pushed, a precondition report.
    virtual void popClip() = 0;
    /// The blend of the drawing that follows, polygons and text, held or not, with the same
    /// pixels either way; each frame starts with BlendMode::ALPHA.
    virtual void setBlendMode(BlendMode mode) = 0;
    virtual BlendMode getBlendMode() = 0;
    /// Draws one sprite (see Sprite) without a Polygon, held or not, with the pixels of the
    /// same corners drawn as a polygon; the current texture stays as it was. An unknown
    /// texture is a precondition report, and the sprite is drawn as over an empty entry: a
    /// rectangle in its colour, 256 x 256 by default.
    virtual void drawSprite(const Sprite& sprite) = 0;
    /// Makes sprite batch `id` (numbered apart from the textures and the fonts) of up to
    /// `capacity` sprites, 1 to 1,048,576, of texture `textureId`, empty. It is built once and
    /// drawn in one call, frame after frame, changing only the sprites that change; its storage
    /// is made here, so that nothing later allocates. False, with a precondition report, for
    /// an id already registered or a capacity out of range.
    virtual bool createSpriteBatch(int id, int textureId, int capacity) = 0;
    /// Frees the batch; an unknown id is a precondition report.
    virtual void releaseSpriteBatch(int id) = 0;
    /// Puts `sprite` (its `texture` unused: the batch's own) at place `index`, 0 to the
    /// capacity less 1. The batch draws its places from 0 to the highest one set since it was
    /// made or cleared, in that order; a place in between never set draws nothing. An index
    /// out of range or an unknown id is a precondition report.
    virtual void setBatchSprite(int id, int index, const Sprite& sprite) = 0;
    /// Moves the sprite at `index` to `position`, the rest of it as it was set.
    virtual void moveBatchSprite(int id, int index, Vector2f position) = 0;
    /// Empties the batch; its capacity stays.
    virtual void clearSpriteBatch(int id) = 0;
    /// Draws the batch's sprites with the pixels drawSprite gives them, held or not (held,
    /// they are gathered with the rest); the current texture stays as it was.
    virtual void drawSpriteBatch(int id) = 0;

    /// Where each line of a styled text box lies across the box.
    enum class TextAlign { LEFT, CENTRE, RIGHT };
    /// How drawStyledTextBox lays out and marks its lines; the default is drawTextBox's.
    struct TextBoxStyle {
        /// Each line's place from the box's left edge, x, to its right edge, x plus the box's
        /// width (with a width of 0 or less, plus the widest line's width); a centred line's
        /// left edge is rounded down to a whole pixel.
        TextAlign align = TextAlign::LEFT;
        /// The distance from one line's top to the next as a multiple of the font's line
        /// height, rounded to whole pixels: 0.25 to 8.
        float lineHeight = 1.0f;
        /// Each line's drawn width underlined in the text's colour, at the font's underline
        /// position and thickness (at least a pixel), over the outline and the shadow.
        bool isUnderlined = false;
        /// Lines cut at the box's width instead of wrapped: a line wider than the box keeps
        /// the whole clusters that fit with an ellipsis after them: the font's U+2026, or three
        /// full stops in a font without it.
        bool isCutWithEllipsis = false;
        /// An outline this many pixels wide around each glyph (0 to 16; 0: none) in
        /// `outlineColor`, under the glyphs: FreeType's stroke of the glyph's shape with round
        /// joins. A bitmap font's glyphs and the built-in font's have none.
        int outlineWidth = 0;
        Color outlineColor = Color(0xFF000000u);
        /// A shadow of the glyphs, with their outline, `shadowX` and `shadowY` pixels right and
        /// down, under them, in `shadowColor`; none while its alpha is 0.
        int shadowX = 2;
        int shadowY = 2;
        Color shadowColor = Color(0x00000000u);
        /// A tab (U+0009) advances to the next multiple of this many pixels from the start of
        /// its line of the text (0 or less: four times the font's pixel height).
        int tabWidth = 0;
    };
    /// drawTextBox with the lines placed, spaced and marked by `style`, `boxWidth` in pixels
    /// (0 or less: lines neither wrapped nor cut). Returns the number of lines drawn; 0, with
    /// drawTextBox's precondition reports, for what it refuses, and with a report of its own
    /// for a line height (or not a number) or an outline width out of range.
    virtual int drawStyledTextBox(int fontId, float x, float y, int boxWidth, const char* utf8, Color color,
                                  const TextBoxStyle& style) = 0;
    /// The width and height in pixels that drawStyledTextBox would cover, as measureText
    /// says them, with the style's line height; (0, 0) for what it refuses.
    virtual Vector2i measureStyledTextBox(int fontId, const char* utf8, int boxWidth, const TextBoxStyle& style) = 0;
    /// A caret in drawStyledTextBox's layout of the same font, text, box and style, in pixels
    /// from the box's corner (x, y): its left edge, the top of its line, and its height, the
    /// font's line height.
    struct TextCaret {
        int x;
        int y;
        int height;
    };
    /// The caret before the character at `byteOffset` of `utf8`. An offset inside a grapheme
    /// (a letter with its combining marks, an emoji sequence, a flag) or inside a UTF-8
    /// sequence stands before that grapheme, a negative one at the text's start and one past
    /// its end at its end; in wrapped text, the caret before a line's first character stands
    /// at that line's start. A ligature's inside counts as its end. An empty text's caret is
    /// at (0, 0) with the line's height; (0, 0, 0) for a null text, and for what
    /// measureStyledTextBox refuses, with its reports.
    virtual TextCaret getTextCaret(int fontId, const char* utf8, int boxWidth, const TextBoxStyle& style,
                                   int byteOffset) = 0;
    /// The byte offset in `utf8` of the grapheme boundary nearest the point (x, y), in pixels
    /// from the box's corner: on the line under y (the first above the text, the last below
    /// it), the boundary nearest x. 0 for a null text, and for what measureStyledTextBox
    /// refuses, with its reports.
    virtual int getTextOffsetAt(int fontId, const char* utf8, int boxWidth, const TextBoxStyle& style, int x,
                                int y) = 0;
    /// A range of a text in a colour of its own: `byteCount` bytes from where the span before
    /// it ends (from the text's start for the first), and optionally in a font of its own,
    /// `fontId`, such as the bold or italic face of the paragraph's family.
    /// A span's font must be registered and loaded at the paragraph font's pixel height (the
    /// height given to loadFont): its glyphs are shaped at that size, while the lines' height,
    /// baseline, underline and ellipsis stay the paragraph font's. A font that is not
    /// registered or of another pixel height is a precondition report, and the span's bytes
    /// keep its colour in the paragraph's font. -1, and the paragraph's own id, are the
    /// paragraph's font.
    struct TextSpan {
        int byteCount;
        Color color;
        int fontId = -1;
    };
    /// drawStyledTextBox with the ranges of `spans` (`spanCount` of them) in their colours and
    /// fonts and the rest in `color`: one paragraph, laid out and wrapped as one, each run of a
    /// font shaped whole with the line around it as context, so that kerning and ligatures
    /// across the edge of a span in the same font stay as they are (a ligature takes the
    /// colour of its first character, an ellipsis that of the first character it hides); a
    /// span's edge between two fonts is a run's edge. measureSpannedTextBox,
    /// getSpannedTextCaret and getSpannedTextOffsetAt measure and hit-test the same layout
    /// (with spans of colour alone, measureStyledTextBox, getTextCaret and getTextOffsetAt do
    /// too). Bytes of spans past the text's end are left out. Draws nothing, with a
    /// precondition report, for a negative `spanCount` or `byteCount`, or spans null with
    /// `spanCount` above 0.
    virtual int drawSpannedTextBox(int fontId, float x, float y, int boxWidth, const char* utf8, Color color,
                                   const TextSpan* spans, int spanCount, const TextBoxStyle& style) = 0;
    /// Registers texture `id` as a blank `width` x `height` image, every texel transparent black,
    /// that the game draws into between beginRenderTexture and endRenderTexture and draws like
    /// a loaded texture; filtered nearest, or linearly with `isLinear`. False where the GL
    /// cannot draw into textures (one line on standard error says so) and, with a precondition
    /// report, for an id already registered or a side outside 1 to the GL's largest: `id`
    /// stays as it was then. F11 keeps its image while the GL keeps it; an image the GL lost
    /// comes back blank at the same size (see isRenderTextureLost).
    virtual bool createRenderTexture(int id, int width, int height, bool isLinear = false) = 0;
    /// Sends the drawing that follows, polygons, sprites, batches and text, held or not, into
    /// render texture `id` until endRenderTexture: its pixels from its top-left corner, with
    /// no clip and BlendMode::ALPHA, which pushClip and setBlendMode change as on the screen.
    /// At the end the screen's clips and blend mode are back. One texture at a time; the
    /// texture is not drawn from while it is drawn into. An unknown id, a texture not made by
    /// createRenderTexture or a begin before the end are precondition reports, and nothing
    /// changes. The drawing into a texture ends with the frame.
    virtual void beginRenderTexture(int id) = 0;
    /// Without a beginRenderTexture, a precondition report.
    virtual void endRenderTexture() = 0;
    /// True, once, when a switch between window and full screen lost render texture `id`'s
    /// image, which is blank since: for the game to draw it again. An unknown id is a
    /// precondition report, and false.
    virtual bool isRenderTextureLost(int id) = 0;
    /// measureStyledTextBox of the text as drawSpannedTextBox lays it out with the same spans;
    /// (0, 0), with its precondition reports, for what it refuses.
    virtual Vector2i measureSpannedTextBox(int fontId, const char* utf8, int boxWidth, const TextSpan* spans,
                                           int spanCount, const TextBoxStyle& style) = 0;
    /// getTextCaret in drawSpannedTextBox's layout of the text with the same spans; (0, 0, 0)
    /// for a null text and, with its precondition reports, for what it refuses.
    virtual TextCaret getSpannedTextCaret(int fontId, const char* utf8, int boxWidth, const TextSpan* spans,
                                          int spanCount, const TextBoxStyle& style, int byteOffset) = 0;
    /// getTextOffsetAt in drawSpannedTextBox's layout of the text with the same spans; 0 for a
    /// null text and, with its precondition reports, for what it refuses.
    virtual int getSpannedTextOffsetAt(int fontId, const char* utf8, int boxWidth, const TextSpan* spans, int spanCount,
                                       const TextBoxStyle& style, int x, int y) = 0;
};

}

#endif
