#pragma once
// Reading the game's OGG sounds back and the few measures their checks need. The
// loudness is the broadcast one (K-weighted, gated), the same that the sound script
// matches every file to, so "about equally loud" means how loud a sound is heard.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace sounds {

struct Decoded {
    int rate = 0;
    int channels = 0;
    std::vector<std::vector<float>> samples;  // per channel, -1 to 1
    double seconds() const { return samples.empty() ? 0 : double(samples[0].size()) / rate; }
    std::size_t frames() const { return samples.empty() ? 0 : samples[0].size(); }
};

inline std::optional<Decoded> decodeOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    Decoded out;
    vorbis_info* info = ov_info(&file, -1);
    out.rate = static_cast<int>(info->rate);
    out.channels = info->channels;
    out.samples.assign(static_cast<std::size_t>(out.channels), {});
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (n == 0) break;
        for (int c = 0; c < out.channels; ++c) out.samples[c].insert(out.samples[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&file);
    return out;
}

inline double toDb(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200; }

inline double peak(const Decoded& d) {
    double p = 0;
    for (const auto& ch : d.samples)
        for (float s : ch) p = std::max(p, double(std::fabs(s)));
    return p;
}

// RMS of frames [from, to) over all channels.
inline double rms(const Decoded& d, std::size_t from, std::size_t to) {
    double sum = 0;
    std::size_t n = 0;
    for (const auto& ch : d.samples)
        for (std::size_t i = from; i < std::min(to, ch.size()); ++i, ++n) sum += double(ch[i]) * ch[i];
    return n ? std::sqrt(sum / n) : 0;
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    std::vector<double> run(const std::vector<double>& x) const {
        std::vector<double> y(x.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            y[i] = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x[i], y2 = y1, y1 = y[i];
        }
        return y;
    }
};

// Integrated loudness in LUFS: the head's high shelf and a low cut, 400 ms blocks
// with 75 % overlap, an absolute gate at -70 and a relative one 10 below. A sound
// shorter than a block is one block of its own length.
inline double loudness(const Decoded& d) {
    const double pi = 3.14159265358979323846, rate = d.rate;
    double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate), q = 0.5003270373238773, a0 = 1 + k / q + k * k;
    Biquad lowCut{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

    std::vector<std::vector<double>> weighted;
    for (const auto& ch : d.samples) weighted.push_back(lowCut.run(shelf.run({ch.begin(), ch.end()})));
    std::size_t frames = d.frames(), block = std::min<std::size_t>(std::size_t(0.4 * rate), frames);
    if (block == 0) return -200;
    std::size_t step = std::max<std::size_t>(1, block / 4);
    std::vector<double> powers;
    for (std::size_t s = 0; s + block <= frames; s += step) {
        double p = 0;
        for (const auto& ch : weighted) {
            double sum = 0;
            for (std::size_t i = s; i < s + block; ++i) sum += ch[i] * ch[i];
            p += sum / block;
        }
        powers.push_back(p);
    }
    auto lufs = [](double p) { return -0.691 + 10 * std::log10(std::max(p, 1e-20)); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double p : powers)
            if (lufs(p) > gate) sum += p, ++n;
        return n ? sum / n : 0.0;
    };
    double absolute = gatedMean(-70);
    if (absolute == 0) return -70;
    return lufs(gatedMean(std::max(-70.0, lufs(absolute) - 10)));
}

// How far a loop jumps where its end runs into its start, against the largest step
// its waveform takes anywhere inside (the 99.9th percentile, so one odd sample does
// not set the scale): above 1, the seam is a step the sound itself never takes.
inline double seamStep(const Decoded& d) {
    std::vector<double> steps;
    double jump = 0;
    for (const auto& ch : d.samples) {
        if (ch.size() < 2) return 0;
        for (std::size_t i = 1; i < ch.size(); ++i) steps.push_back(std::fabs(ch[i] - ch[i - 1]));
        jump = std::max(jump, double(std::fabs(ch.front() - ch.back())));
    }
    std::size_t at = std::size_t(double(steps.size() - 1) * 0.999);
    std::nth_element(steps.begin(), steps.begin() + long(at), steps.end());
    return steps[at] > 0 ? jump / steps[at] : 0;
}

}  // namespace sounds
