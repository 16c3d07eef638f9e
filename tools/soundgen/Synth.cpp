// Turns a recipe into samples: band-limited oscillators, an attack/hold/decay envelope,
// one-pole filters, then the whole mix levelled to its kind's loudness (or the recipe's peak).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <numbers>

#include "Loudness.h"
#include "Recipe.h"

namespace soundgen {
namespace {

constexpr double kEndFade = 0.004;  // seconds; every sound ends with this fade so a cut never clicks

/// xorshift32 with a fixed seed: the same recipe always gives the same file.
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_ = 0x2545F491u;
};

// Smooths the jump of a square or saw wave (polyBLEP) so high notes do not alias harshly.
double blep(double phase, double step) {
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Oscillator {
public:
    Oscillator(const Voice& voice, Noise& noise) : voice_(voice), noise_(noise), held_(noise.next()) {}

    double next(double hz) {
        double step = std::min(hz / kSampleRate, 1.0);
        double value = sample(step);
        phase_ += hz / kSampleRate;
        if (phase_ >= 1.0) {
            phase_ = std::fmod(phase_, 1.0);
            held_ = noise_.next();
        }
        return value;
    }

private:
    double sample(double step) const {
        switch (voice_.wave) {
            case Wave::Sine:
                return std::sin(2 * std::numbers::pi * phase_);
            case Wave::Triangle:
                return 1.0 - 4.0 * std::abs(phase_ - 0.5);
            case Wave::Saw:
                return 2.0 * phase_ - 1.0 - blep(phase_, step);
            case Wave::Noise:
                return held_;  // a new random level each cycle: the pitch sets how bright it is
            case Wave::Square:
                break;
        }
        double duty = voice_.duty;
        double square =
            (phase_ < duty ? 1.0 : -1.0) + blep(phase_, step) - blep(std::fmod(phase_ + 1.0 - duty, 1.0), step);
        return square - (2.0 * duty - 1.0);  // remove the offset a narrow pulse has
    }

    const Voice& voice_;
    Noise& noise_;
    double phase_ = 0, held_ = 0;
};

class OnePole {
public:
    explicit OnePole(double cutoffHz) : k_(1.0 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate)) {}
    double lowpass(double x) { return y_ += k_ * (x - y_); }
    double highpass(double x) { return x - lowpass(x); }

private:
    double k_, y_ = 0;
};

/// Envelope level 0..1 at time t of a sound lasting `length` seconds.
double envelope(const Voice& voice, double t, double length) {
    double attack = std::min(voice.attack, length);
    double level = 1.0;
    if (t < attack) {
        level = t / attack;
    } else if (t - attack >= voice.hold) {
        double decay = voice.decay > 0 ? voice.decay : std::max(length - attack - voice.hold, 0.001);
        double x = (t - attack - voice.hold) / decay;
        level = x >= 1 ? 0.0 : (1 - x) * (1 - x);
    }
    double left = length - t;
    return left < kEndFade ? level * std::max(left, 0.0) / kEndFade : level;
}

/// Adds one sound gliding from fromHz to toHz into out, starting at sample `first`.
void addSound(const Voice& voice, double fromHz, double toHz, std::size_t first, std::size_t count,
              std::vector<double>& out, Noise& noise) {
    Oscillator oscillator(voice, noise);
    OnePole low(voice.lowpass > 0 ? voice.lowpass : 1), high(voice.highpass > 0 ? voice.highpass : 1);
    const double length = double(count) / kSampleRate;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double hz = fromHz * std::pow(toHz / fromHz, t / length);  // glides sound even on a log scale
        if (voice.vibratoDepth != 0)
            hz *= std::pow(2.0, voice.vibratoDepth * std::sin(2 * std::numbers::pi * voice.vibratoRate * t) / 12.0);
        double value = oscillator.next(hz);
        if (voice.lowpass > 0) value = low.lowpass(value);
        if (voice.highpass > 0) value = high.highpass(value);
        out[first + i] += value * voice.volume * envelope(voice, t, length);
    }
}

std::size_t samplesFor(double seconds) { return std::size_t(std::llround(seconds * kSampleRate)); }

std::vector<double> renderEffect(const Recipe& recipe, Noise& noise) {
    double end = 0;
    for (const Tone& tone : recipe.tones) end = std::max(end, tone.start + tone.seconds);
    std::vector<double> mix(samplesFor(end), 0.0);
    for (const Tone& tone : recipe.tones)
        addSound(tone.voice, tone.fromHz, tone.toHz, samplesFor(tone.start), samplesFor(tone.seconds), mix, noise);
    return mix;
}

// Note starts are rounded from beat positions (not summed lengths) so nothing drifts and
// the last note ends exactly on the loop's last sample.
std::vector<double> renderMusic(const Recipe& recipe, Noise& noise) {
    const double secondsPerBeat = 60.0 / recipe.tempo;
    std::vector<double> mix(samplesFor(recipe.loopBeats * secondsPerBeat), 0.0);
    for (const Track& track : recipe.tracks) {
        const int repeats = int(std::lround(recipe.loopBeats / track.beats));
        double beat = 0;
        for (int r = 0; r < repeats; ++r) {
            for (const Note& note : track.notes) {
                std::size_t first = samplesFor(beat * secondsPerBeat);
                std::size_t last = samplesFor((beat + note.beats) * secondsPerBeat);
                beat += note.beats;
                if (note.hz <= 0) continue;
                double toHz = note.hz * std::pow(2.0, track.voice.slide / 12.0);
                addSound(track.voice, note.hz, toHz, first, last - first, mix, noise);
            }
        }
    }
    return mix;
}

std::string decibels(double db) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << db;
    return text.str();
}

/// The gain that brings the mix to its recipe's peak, or to its kind's loudness within the ceiling.
double levelling(const Recipe& recipe, const std::vector<double>& mix, double loudest) {
    if (recipe.peakDb) return std::pow(10.0, *recipe.peakDb / 20.0) / loudest;
    const double target = recipe.kind == Kind::Music ? kMusicLufs : kEffectLufs;
    const double gain = std::pow(10.0, (target - measureLoudness(mix, kSampleRate).lufs) / 20.0);
    const double peakDb = 20 * std::log10(loudest * gain);
    const double ceilingDb = kPeakCeilingDb - (recipe.kind == Kind::Music ? kEncodingHeadroomDb : 0);
    if (peakDb > ceilingDb)
        throw RecipeError(recipe.file + ": at " + decibels(target) + " LUFS its loudest sample would reach " +
                          decibels(peakDb) + " dBFS, above the " + decibels(ceilingDb) +
                          " dBFS ceiling; soften its loudest part");
    return gain;
}

}  // namespace

std::vector<float> render(const Recipe& recipe) {
    Noise noise;
    std::vector<double> mix = recipe.kind == Kind::Effect ? renderEffect(recipe, noise) : renderMusic(recipe, noise);
    double loudest = 0;
    for (double value : mix) loudest = std::max(loudest, std::abs(value));
    if (loudest < 1e-9) throw RecipeError(recipe.file + ": the recipe makes only silence");
    const double gain = levelling(recipe, mix, loudest);
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [gain](double v) { return float(v * gain); });
    return samples;
}

}  // namespace soundgen
