#include "tools/artgen/Sounds.h"

#include "shell/frontend/ResourceList.h"
#include "shell/platform/Wav.h"
#include "world/Record.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double PI = 3.14159265358979;
constexpr double RATE = SOUND_RATE;

using Buffer = std::vector<double>;

// Our own noise source (never the game's generator).
class CNoise {
public:
    explicit CNoise(uint32_t seed) : mi_state(seed * 747796405u + 2891336453u) {}
    double Next() // -1 .. 1
    {
        mi_state ^= mi_state << 13;
        mi_state ^= mi_state >> 17;
        mi_state ^= mi_state << 5;
        return static_cast<double>(mi_state) / 2147483648.0 - 1.0;
    }
    double Unit() { return (Next() + 1.0) * 0.5; }

private:
    uint32_t mi_state;
};

size_t Samples(double seconds) { return static_cast<size_t>(seconds * RATE); }

// A two-pole band-pass (constant peak gain) filter.
class CBandPass {
public:
    CBandPass(double centre, double q) { Set(centre, q); }
    void Set(double centre, double q)
    {
        double w = 2 * PI * centre / RATE;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        md_b0 = alpha / a0;
        md_b2 = -alpha / a0;
        md_a1 = -2 * std::cos(w) / a0;
        md_a2 = (1 - alpha) / a0;
    }
    double Run(double x)
    {
        double y = md_b0 * x + md_b2 * md_x2 - md_a1 * md_y1 - md_a2 * md_y2;
        md_x2 = md_x1;
        md_x1 = x;
        md_y2 = md_y1;
        md_y1 = y;
        return y;
    }

private:
    double md_b0 = 0, md_b2 = 0, md_a1 = 0, md_a2 = 0;
    double md_x1 = 0, md_x2 = 0, md_y1 = 0, md_y2 = 0;
};

// Filters a loop as a loop: the filter runs round it once to settle, then
// again to write, so the output is periodic with the loop's length.
void LoopFilter(Buffer& b, double centre, double q)
{
    CBandPass f(centre, q);
    for (double x : b)
        f.Run(x);
    for (double& x : b)
        x = f.Run(x);
}

void Normalise(Buffer& b, double peak)
{
    double m = 0;
    for (double x : b)
        m = std::max(m, std::fabs(x));
    if (m > 0)
        for (double& x : b)
            x *= peak / m;
}

// Short fades at both ends of a one-shot sound, so it starts and stops at
// silence.
void Fade(Buffer& b, double inSeconds = 0.002, double outSeconds = 0.02)
{
    size_t in = std::min(Samples(inSeconds), b.size() / 2), out = std::min(Samples(outSeconds), b.size() / 2);
    for (size_t i = 0; i < in; ++i)
        b[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
    b.back() = 0.0;
}

// Bat on ball: a struck wooden plate (two damped partials) and a click.
Buffer Knock(double freq, double decay, double click, uint32_t seed)
{
    Buffer b(Samples(0.35));
    CNoise noise(seed);
    CBandPass clickBand(2600, 1.2);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double body = std::sin(2 * PI * freq * t) * std::exp(-t / decay) +
                      0.45 * std::sin(2 * PI * freq * 2.71 * t) * std::exp(-t / (decay * 0.5)) +
                      0.25 * std::sin(2 * PI * freq * 0.53 * t) * std::exp(-t / (decay * 1.6));
        double c = clickBand.Run(noise.Next()) * std::exp(-t / 0.004) * click;
        b[i] = body + c;
    }
    Fade(b, 0.0005, 0.05);
    return b;
}

// The ball landing or striking something dull: a low thump.
Buffer Thump(double freq, double seconds, uint32_t seed)
{
    Buffer b(Samples(seconds));
    CNoise noise(seed);
    CBandPass band(freq * 3, 2.0);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double f = freq * (1.0 + 0.6 * std::exp(-t / 0.02)); // the pitch drops as it lands
        b[i] = std::sin(2 * PI * f * t) * std::exp(-t / 0.05) + 0.4 * band.Run(noise.Next()) * std::exp(-t / 0.01);
    }
    Fade(b, 0.0005, 0.03);
    return b;
}

// Wooden clatter: several quick knocks (stumps and bails).
Buffer Clatter(uint32_t seed)
{
    Buffer b(Samples(0.5), 0.0);
    CNoise noise(seed);
    double at = 0.0;
    for (int k = 0; k < 5; ++k) {
        Buffer knock = Knock(1500 + 600 * noise.Unit(), 0.02, 0.8, seed + k);
        size_t start = Samples(at);
        double gain = 1.0 / (1 + k * 0.6);
        for (size_t i = 0; i < knock.size() && start + i < b.size(); ++i)
            b[start + i] += knock[i] * gain;
        at += 0.03 + 0.06 * noise.Unit();
    }
    Fade(b);
    return b;
}

// A voice: a buzzing source shaped by two formants that glide from one
// vowel to the next, with an optional hiss at the end ("s").
struct SVowel {
    double f1, f2;
};

Buffer Voice(double pitch, double seconds, SVowel from, SVowel to, double hiss, uint32_t seed, double pitchGlide = 1.0)
{
    Buffer b(Samples(seconds));
    CNoise noise(seed);
    CBandPass formant1(from.f1, 6), formant2(from.f2, 9), sibilant(5200, 1.5);
    double phase = 0;
    size_t n = b.size();
    for (size_t i = 0; i < n; ++i) {
        double u = static_cast<double>(i) / static_cast<double>(n);
        double t = static_cast<double>(i) / RATE;
        if (i % 64 == 0) {
            formant1.Set(from.f1 + (to.f1 - from.f1) * u, 6);
            formant2.Set(from.f2 + (to.f2 - from.f2) * u, 9);
        }
        double f = pitch * (1.0 + (pitchGlide - 1.0) * u) * (1.0 + 0.01 * std::sin(2 * PI * 5.5 * t));
        phase += f / RATE;
        phase -= std::floor(phase);
        double source = 2 * phase - 1 + 0.05 * noise.Next();
        double voiced = formant1.Run(source) + 0.6 * formant2.Run(source);
        double env = std::min(1.0, u / 0.08) * std::min(1.0, (1 - u) / 0.25);
        double s = voiced * env;
        if (hiss > 0 && u > 0.7)
            s += hiss * sibilant.Run(noise.Next()) * std::min(1.0, (u - 0.7) / 0.05) * std::min(1.0, (1 - u) / 0.1);
        b[i] = s;
    }
    Fade(b);
    return b;
}

// Crowd noise: many voices as band-limited noise with a swell. `rise`
// seconds to the peak, then `fall` seconds down; `centre` moves the band
// from low (groan) to high (cheer) by `glide` over the sound.
Buffer CrowdSwell(double rise, double fall, double centre, double glide, uint32_t seed)
{
    Buffer b(Samples(rise + fall));
    CNoise noise(seed);
    CBandPass low(centre, 1.4), high(centre * 2.2, 1.8);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double u = t / (rise + fall);
        if (i % 64 == 0) {
            double c = centre * (1.0 + (glide - 1.0) * u);
            low.Set(c, 1.4);
            high.Set(c * 2.2, 1.8);
        }
        double env = t < rise ? std::pow(t / rise, 1.5) : std::exp(-(t - rise) / (fall * 0.45));
        double x = noise.Next();
        b[i] = (low.Run(x) + 0.5 * high.Run(x)) * env * (1.0 + 0.25 * std::sin(2 * PI * 3.1 * t));
    }
    Fade(b, 0.01, 0.1);
    return b;
}

// A loop of crowd murmur `seconds` long: filtered noise with slow periodic
// swells (whole numbers of cycles per loop).
Buffer Murmur(double seconds, double centre, double busy, uint32_t seed)
{
    size_t n = Samples(seconds);
    Buffer b(n), hi(n);
    CNoise noise(seed);
    for (size_t i = 0; i < n; ++i) {
        b[i] = noise.Next();
        hi[i] = b[i];
    }
    LoopFilter(b, centre, 1.0);
    LoopFilter(b, centre * 0.8, 1.6);
    LoopFilter(hi, centre * 3.0, 2.0);
    for (size_t i = 0; i < n; ++i) {
        double u = static_cast<double>(i) / static_cast<double>(n);
        double swell = 1.0 + 0.25 * std::sin(2 * PI * 2 * u) + 0.15 * std::sin(2 * PI * 5 * u + 1.3);
        b[i] = (b[i] + busy * 0.35 * hi[i]) * swell;
    }
    return b;
}

// Adds a loop of applause: claps at random times, each wrapped round the
// end of the loop so that the loop stays seamless.
void AddClaps(Buffer& b, double perSecond, double gain, uint32_t seed)
{
    CNoise noise(seed);
    size_t n = b.size();
    size_t claps = static_cast<size_t>(perSecond * static_cast<double>(n) / RATE);
    size_t clapLength = Samples(0.03);
    Buffer clap(clapLength);
    for (size_t c = 0; c < claps; ++c) {
        size_t start = static_cast<size_t>(noise.Unit() * static_cast<double>(n));
        CBandPass band(900 + 1800 * noise.Unit(), 1.5 + noise.Unit());
        double level = gain * (0.4 + 0.6 * noise.Unit());
        for (size_t i = 0; i < clapLength; ++i) {
            double t = static_cast<double>(i) / RATE;
            b[(start + i) % n] += band.Run(noise.Next()) * level * std::exp(-t / 0.006);
        }
    }
}

Buffer Applause(double seconds, double perSecond, uint32_t seed)
{
    Buffer b = Murmur(seconds, 500, 1.0, seed);
    for (double& x : b)
        x *= 0.25;
    AddClaps(b, perSecond, 1.0, seed + 1);
    return b;
}

Buffer Click()
{
    // A short, bright tick.
    Buffer b(Samples(0.06));
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        b[i] = std::sin(2 * PI * 2400 * t) * std::exp(-t / 0.006) + 0.5 * std::sin(2 * PI * 1200 * t) * std::exp(-t / 0.01);
    }
    Fade(b, 0.0005, 0.01);
    return b;
}

Buffer Join(std::initializer_list<Buffer> parts, double gap)
{
    Buffer out;
    for (const Buffer& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
        out.insert(out.end(), Samples(gap), 0.0);
    }
    return out;
}

Buffer Make(int position)
{
    const SVowel EH{530, 1850}, AH{750, 1200}, OH{500, 850}, OO{320, 800}, AY{650, 1750}, IH{400, 2000};
    switch (position) {
    case 0: return Knock(720, 0.03, 0.5, 1);          // defensive stroke or edge
    case 1: return Knock(1100, 0.045, 1.0, 2);        // drive, cut, glance, sweep
    case 2: return Knock(1250, 0.05, 1.0, 3);         // off drive
    case 3: return Knock(950, 0.06, 1.2, 4);          // pull or firm on drive
    case 4: return Knock(1000, 0.055, 1.4, 5);        // hook
    case 5: return Thump(110, 0.25, 6);               // the ball lands
    case 6: return Thump(140, 0.25, 7);
    case 7: return Thump(90, 0.3, 8);
    case 8: return Knock(420, 0.04, 0.6, 9);          // ball on the boards
    case 9: return Voice(190, 0.32, IH, EH, 0.8, 10); // "Yes!"
    case 10: return Voice(175, 0.38, OO, OH, 0.0, 11, 0.85); // "No!"
    case 11: return Voice(180, 0.42, AY, IH, 0.0, 12, 0.9);  // "Wait!"
    case 12: return CrowdSwell(0.25, 1.2, 700, 1.3, 13);     // cheers on a catch
    case 13: return CrowdSwell(0.2, 1.4, 800, 1.2, 14);
    case 14: return CrowdSwell(0.3, 1.6, 650, 1.4, 15);
    case 15: return CrowdSwell(0.2, 1.0, 900, 1.1, 16);
    case 16: return Join({Voice(150, 0.28, OO, OH, 0, 17, 0.9), Voice(140, 0.36, AH, OH, 0, 18, 0.85)}, 0.04); // "No ball"
    case 17: return Voice(150, 0.5, OO, IH, 0.0, 19, 1.15);   // "Wide"
    case 18: return Voice(230, 0.75, OH, AY, 0.0, 20, 1.2);   // an appeal
    case 19: return CrowdSwell(0.15, 0.9, 600, 1.5, 21);      // the fielders' appeal
    case 20: return CrowdSwell(0.9, 0.6, 450, 1.8, 22);       // a ball in the air: "ooh"
    case 21: return CrowdSwell(0.1, 1.2, 500, 0.6, 23);       // a groan
    case 22: return Clatter(24);                              // stumps hit
    case 23: return CrowdSwell(0.1, 1.6, 420, 0.55, 25);      // dropped: "aah"
    case 24: return Murmur(4.0, 420, 0.6, 26);                // crowd murmur (loops)
    case 25: return Murmur(3.0, 520, 1.0, 27);                // a busier crowd (loops)
    case 26: return Murmur(5.0, 350, 0.3, 28);                // a quiet crowd (loops)
    case 27: return CrowdSwell(0.4, 0.8, 600, 1.2, 29);       // a swell
    case 28: return Applause(3.0, 90, 30);                    // applause (loops)
    case 29: return CrowdSwell(0.15, 1.4, 750, 1.25, 31);     // a cheer
    case 30: return Applause(3.0, 60, 32);                    // applause for a milestone (loops)
    case 31: return Applause(2.5, 120, 33);                   // loud applause (loops)
    default: return Click();
    }
}

} // namespace

std::vector<int16_t> MakeSound(int position)
{
    Buffer b = Make(position);
    Normalise(b, 0.7);
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 32767.0));
    return out;
}

std::vector<uint8_t> WaveFile(const std::vector<int16_t>& samples)
{
    CWaveFormat format;
    format.mi_formatTag = WAVE_FORMAT_PCM;
    format.mi_channels = 1;
    format.mi_samplesPerSec = SOUND_RATE;
    format.mi_bitsPerSample = 16;
    format.mi_blockAlign = 2;
    format.mi_avgBytesPerSec = SOUND_RATE * 2;
    std::vector<uint8_t> fmt = rec::Encode(format);
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);

    std::vector<uint8_t> out;
    rec::ByteWriter w(out);
    auto id = [&w](const char* four) {
        for (int i = 0; i < 4; ++i)
            w.U8(static_cast<uint8_t>(four[i]));
    };
    id("RIFF");
    w.U32(static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + dataBytes));
    id("WAVE");
    id("fmt ");
    w.U32(static_cast<uint32_t>(fmt.size()));
    for (uint8_t b : fmt)
        w.U8(b);
    id("data");
    w.U32(dataBytes);
    for (int16_t s : samples)
        w.I16(s);
    return out;
}

} // namespace art
