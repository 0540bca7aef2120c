/*
 * Plays clips through SDL_mixer, turning each into a chunk on first use and reusing it while the
 * clip lives. play() starts a finished clip at once and parks an unfinished one in waiting_, from
 * where poll() starts it. playing_ is a record, not a live query: a channel that runs out counts
 * as busy until the next poll. The chunks must be freed before the mixer closes.
 */
#include "engine/audio/MixerAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.hpp"

namespace eng {

void MixerAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn(fmt::format("No audio device ({}): sound is off", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warn(fmt::format("The mixer could not open ({}): sound is off", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(AudioChannels::kTotal);
    // Keeps the first channels out of reach of playFree(), whose request for channel -1 takes only
    // unreserved ones. No more channels can be reserved than are allocated, hence the order.
    Mix_ReserveChannels(AudioChannels::kReservedChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend);
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    // Cleared by hand because members are destroyed after this body, when the mixer would already
    // be closed.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    // Chunks are keyed by the clip's address, so entries of dead clips go before the lookup can
    // match one.
    std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk.get();
    Converted made;
    made.clip = clip;
    if (!clip->path().empty()) {
        made.chunk.reset(Mix_LoadWAV(clip->path().c_str()));
    } else {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, format, static_cast<Uint8>(channels), freq) < 0) {
            log::warn(fmt::format("Sound \"{}\" cannot be converted: {}", clip->name(), SDL_GetError()));
            return nullptr;
        }
        std::size_t bytes = clip->samples().size() * sizeof(std::int16_t);
        cvt.len = static_cast<int>(bytes);
        // SDL converts in place, so the buffer is made len_mult times the input to leave room for
        // growth; len_cvt then gives the final size.
        made.samples.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(made.samples.data(), clip->samples().data(), bytes);
        cvt.buf = made.samples.data();
        if (cvt.needed) SDL_ConvertAudio(&cvt);
        made.samples.resize(static_cast<std::size_t>(cvt.len_cvt));
        // The chunk borrows this buffer without copying it, so samples must not be resized after
        // this.
        made.chunk.reset(Mix_QuickLoad_RAW(made.samples.data(), static_cast<Uint32>(made.samples.size())));
    }
    if (!made.chunk) {
        log::warn(fmt::format("Sound \"{}\" cannot be decoded: {}", clip->name(), Mix_GetError()));
        return nullptr;
    }
    // Moving the vector into the map keeps its storage, so the chunk's pointer stays valid.
    return chunks_.emplace(clip.get(), std::move(made)).first->second.chunk.get();
}

void MixerAudioBackend::play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, int volume) {
    if (!clip) return;
    Mix_Volume(channel, volume);
    auto at = static_cast<std::size_t>(channel);
    // Forgets a clip still waiting here, which poll() would otherwise start over the new one.
    waiting_[at] = {};
    if (clip->ready()) return start(channel, clip, loop);
    // The frame never waits for a clip still being synthesised: the channel falls silent and
    // plays the clip from its start at the first poll that finds it made.
    Mix_HaltChannel(channel);
    waiting_[at] = {clip, loop};
    // Counts as playing while silent, so that no other source is given the channel.
    playing_[at] = true;
}

void MixerAudioBackend::start(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    playing_[static_cast<std::size_t>(channel)] = chunk && Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
}

int MixerAudioBackend::playFree(const std::shared_ptr<const AudioClip>& clip, int volume) {
    // A one-shot heard late would be out of place: one not synthesised yet is skipped.
    Mix_Chunk* chunk = clip && clip->ready() ? chunkFor(clip) : nullptr;
    if (!chunk) return -1;
    // Locked so that not one sample mixes at the channel's previous volume.
    SDL_LockAudio();
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, volume);
    SDL_UnlockAudio();
    if (channel < 0) return -1;
    playing_[static_cast<std::size_t>(channel)] = true;
    return channel;
}

void MixerAudioBackend::setVolume(int channel, int volume) { Mix_Volume(channel, volume); }

void MixerAudioBackend::stop(int channel) {
    Mix_HaltChannel(channel);
    waiting_[static_cast<std::size_t>(channel)] = {};
    playing_[static_cast<std::size_t>(channel)] = false;
}

bool MixerAudioBackend::playing(int channel) const { return playing_[static_cast<std::size_t>(channel)]; }

void MixerAudioBackend::setMaster(bool on) { Mix_MasterVolume(on ? MIX_MAX_VOLUME : 0); }

void MixerAudioBackend::poll(float) {
    for (int c = 0; c < AudioChannels::kTotal; ++c) {
        Waiting& waiting = waiting_[static_cast<std::size_t>(c)];
        if (waiting.clip && waiting.clip->ready()) {
            // Emptied before the start, so the clip starts once and the line below reports what
            // the mixer is really doing.
            Waiting made = std::exchange(waiting, {});
            start(c, made.clip, made.loop);
        }
        playing_[static_cast<std::size_t>(c)] = waiting.clip || Mix_Playing(c) != 0;
    }
}

}  // namespace eng
