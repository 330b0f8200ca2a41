// Draws the demo's sprites and synthesises its sounds, so that the repository holds their
// recipe instead of binary files:
//     tamo-demo-assets OUTPUT_DIRECTORY
// writes ship.png, gem.png, collect.wav, shoot.wav, crash.wav and music.wav there.
#include "PngFile.h"
#include "WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr float PI = 3.14159265f;

// Which side of the edge a-b the point p lies on; the same sign for all three edges means inside.
float side(float px, float py, float ax, float ay, float bx, float by)
{
    return (px - bx) * (ay - by) - (ax - bx) * (py - by);
}

bool isInTriangle(float px, float py, const float (&t)[6])
{
    const float d1 = side(px, py, t[0], t[1], t[2], t[3]);
    const float d2 = side(px, py, t[2], t[3], t[4], t[5]);
    const float d3 = side(px, py, t[4], t[5], t[0], t[1]);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// A ship pointing up: a cyan hull, two darker wings, a white cockpit and an orange flame.
assets::RgbaImage drawShip()
{
    assets::RgbaImage image(32, 32);
    const float hull[6] = {16, 1, 25, 27, 7, 27};
    const float leftWing[6] = {10, 14, 2, 30, 12, 26};
    const float rightWing[6] = {22, 14, 30, 30, 20, 26};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            const float cockpit = std::hypot(px - 16.0f, (py - 13.0f) / 1.6f);
            if (cockpit < 2.6f) {
                image.set(x, y, 240, 250, 255, 255);
            } else if (isInTriangle(px, py, hull)) {
                image.set(x, y, 60, 200, 230, 255);
            } else if (isInTriangle(px, py, leftWing) || isInTriangle(px, py, rightWing)) {
                image.set(x, y, 30, 110, 170, 255);
            } else if (py > 27 && py < 31.5f && std::fabs(px - 16.0f) < 4.5f - (py - 27)) {
                image.set(x, y, 255, 150, 40, 220);
            }
        }
    }
    return image;
}

// A four-pointed golden star whose edge fades out, to show the sprite's own alpha.
assets::RgbaImage drawGem()
{
    assets::RgbaImage image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float dx = std::fabs(x + 0.5f - 8.0f);
            const float dy = std::fabs(y + 0.5f - 8.0f);
            const float star = std::sqrt(dx) + std::sqrt(dy);
            if (star < 2.9f) {
                const float edge = std::fmin(1.0f, (2.9f - star) * 2.5f);
                const auto shade = static_cast<std::uint8_t>(200 + 55 * (1.0f - star / 2.9f));
                image.set(x, y, 255, shade, 60, static_cast<std::uint8_t>(255 * edge));
            }
        }
    }
    return image;
}

std::vector<float> sweep(float seconds, float fromHz, float toHz, bool isSquare)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * assets::SAMPLE_RATE));
    float phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / samples.size();
        phase += 2 * PI * (fromHz + (toHz - fromHz) * t) / assets::SAMPLE_RATE;
        const float wave = isSquare ? (std::sin(phase) >= 0 ? 1.0f : -1.0f) : std::sin(phase);
        samples[i] = 0.5f * wave * (1.0f - t);
    }
    return samples;
}

// Decaying noise from a fixed-seed generator, so that every build writes the same file.
std::vector<float> crash()
{
    std::vector<float> samples(static_cast<std::size_t>(0.4f * assets::SAMPLE_RATE));
    std::uint32_t state = 2463534242u;
    float low = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float noise = static_cast<float>(state) / 2147483648.0f - 1.0f;
        low += 0.3f * (noise - low);
        const float t = static_cast<float>(i) / samples.size();
        samples[i] = 0.8f * low * (1.0f - t) * (1.0f - t);
    }
    return samples;
}

void addNote(std::vector<float>& music, float startSeconds, float seconds, float hz, float level)
{
    const auto start = static_cast<std::size_t>(startSeconds * assets::SAMPLE_RATE);
    const auto length = static_cast<std::size_t>(seconds * assets::SAMPLE_RATE);
    for (std::size_t i = 0; i < length && start + i < music.size(); ++i) {
        const float t = static_cast<float>(i) / assets::SAMPLE_RATE;
        const float envelope = std::exp(-3.0f * t / seconds);
        const float triangle = 2.0f / PI * std::asin(std::sin(2 * PI * hz * t));
        music[start + i] += level * envelope * triangle;
    }
}

float noteHz(int semitonesFromA4)
{
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// Eight bars of an arpeggio over a bass line at 120 beats a minute; the piece ends where it
// began, so that it loops without a seam.
std::vector<float> music()
{
    constexpr float BEAT = 0.5f;
    const int chords[4][3] = {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5}};
    std::vector<float> samples(static_cast<std::size_t>(32 * BEAT * assets::SAMPLE_RATE));
    for (int bar = 0; bar < 8; ++bar) {
        const int(&chord)[3] = chords[bar % 4];
        addNote(samples, bar * 4 * BEAT, 4 * BEAT, noteHz(chord[0] - 24), 0.35f);
        for (int step = 0; step < 8; ++step) {
            const int note = chord[step % 3] + (step >= 6 ? 12 : 0);
            addNote(samples, (bar * 8 + step) * BEAT / 2, BEAT / 2, noteHz(note), 0.2f);
        }
    }
    return samples;
}

bool writeAll(const std::string& dir)
{
    return assets::writePng(dir + "/ship.png", drawShip())
        && assets::writePng(dir + "/gem.png", drawGem())
        && assets::writeWav(dir + "/collect.wav", sweep(0.15f, 880, 1760, false))
        && assets::writeWav(dir + "/shoot.wav", sweep(0.12f, 1400, 300, true))
        && assets::writeWav(dir + "/crash.wav", crash())
        && assets::writeWav(dir + "/music.wav", music());
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    if (!writeAll(argv[1])) {
        std::fprintf(stderr, "%s: could not write the assets into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
