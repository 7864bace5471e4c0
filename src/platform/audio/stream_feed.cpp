/*
 * Renders long clips ahead of playback, a chunk at a time. The voice side restarts, loops or stops
 * a feed and pops its chunks, while RenderOne adds one chunk per call; StreamThread calls it on
 * its feeds in turn until none has work left, then sleeps until Wake. A feed's mutex is let go
 * during the rendering itself, and the generation number shows afterwards whether the chunk is
 * still wanted.
 */
#include "platform/audio/stream_feed.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"

namespace fl {
namespace {

// Fills a chunk from the cursor, wrapping to the start of a looping clip; the cursor moves on.
StreamFeed::Chunk RenderChunk(const AudioClip& clip, size_t& cursor, bool loop) {
  const size_t total = clip.samples();
  const size_t channels = static_cast<size_t>(clip.channels());
  StreamFeed::Chunk chunk;
  chunk.start = cursor;
  chunk.samples.resize(StreamFeed::kChunkFrames * channels);
  while (chunk.frames < StreamFeed::kChunkFrames) {
    // A chunk can span the loop point: from frame 900 of a 1000-frame loop it takes at most 100,
    // then goes on from 0. A looping clip without frames would spin here forever, but its feed
    // stays finished and RenderOne turns it away.
    if (cursor >= total) {
      if (!loop) break;
      cursor = 0;
    }
    const size_t take = std::min(StreamFeed::kChunkFrames - chunk.frames, total - cursor);
    int16_t* out = chunk.samples.data() + chunk.frames * channels;
    // A failed read becomes silence of the same length, so the song keeps its timing.
    if (!clip.Read(cursor, take, out)) std::fill(out, out + take * channels, int16_t{0});
    chunk.frames += take;
    cursor += take;
  }
  chunk.samples.resize(chunk.frames * channels);
  return chunk;
}

}  // namespace

void StreamFeed::Restart(const AudioClip* clip, size_t startFrame, bool loop) {
  std::lock_guard lock(mutex_);
  ++generation_;
  ready_.clear();
  clip_ = clip;
  cursor_ = clip ? std::min(startFrame, clip->samples()) : 0;
  loop_ = loop;
  finished_ = !clip || clip->samples() == 0;
}

void StreamFeed::SetLoop(bool loop) {
  std::lock_guard lock(mutex_);
  loop_ = loop;
  // A song that had run out goes on: its cursor stands at the end, and the next chunk wraps to the
  // start.
  if (loop && clip_ && clip_->samples() > 0) finished_ = false;
}

void StreamFeed::Stop() {
  std::lock_guard lock(mutex_);
  // Makes a chunk being rendered right now stale. That render still reads the clip through its own
  // pointer, so the clip must outlive it.
  ++generation_;
  ready_.clear();
  clip_ = nullptr;
  finished_ = true;
}

std::optional<StreamFeed::Chunk> StreamFeed::Pop() {
  std::lock_guard lock(mutex_);
  if (ready_.empty()) return std::nullopt;
  Chunk chunk = std::move(ready_.front());
  ready_.pop_front();
  return chunk;
}

bool StreamFeed::ended() const {
  std::lock_guard lock(mutex_);
  // A chunk still being rendered may be sound to come, so the feed has not ended yet.
  return finished_ && ready_.empty() && !rendering_;
}

bool StreamFeed::RenderOne() {
  std::unique_lock lock(mutex_);
  if (!clip_ || finished_ || rendering_ || ready_.size() >= kAhead) return false;
  const AudioClip* clip = clip_;
  const uint64_t generation = generation_;
  size_t cursor = cursor_;
  const bool loop = loop_;
  rendering_ = true;
  lock.unlock();
  Chunk chunk = RenderChunk(*clip, cursor, loop);  // the slow part, with the feed open to the voice
  lock.lock();
  rendering_ = false;
  // The cursor now belongs to the new position and stays untouched; true brings the worker round
  // again for it.
  if (generation != generation_) return true;  // the voice moved on meanwhile
  cursor_ = cursor;
  // Reads the current loop_, not the copy, so looping switched on during the render keeps the feed
  // going. A clip ending exactly on a chunk boundary finishes one call later, with an empty chunk
  // that is not queued.
  if (chunk.frames < kChunkFrames && !loop_) finished_ = true;
  if (chunk.frames > 0) ready_.push_back(std::move(chunk));
  return true;
}

StreamThread::StreamThread() : thread_([this] { Run(); }) {}

StreamThread::~StreamThread() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  // Quitting is checked between rounds, so this waits for the round under way.
  thread_.join();
}

void StreamThread::Add(const std::shared_ptr<StreamFeed>& feed) {
  std::lock_guard lock(mutex_);
  // Adding does not wake the worker; the feed waits for the next Wake.
  feeds_.push_back(feed);
}

void StreamThread::Wake() {
  {
    std::lock_guard lock(mutex_);
    // The flag keeps a Wake that arrives during a round from being lost: the next wait returns at
    // once.
    work_ = true;
  }
  wake_.notify_one();
}

void StreamThread::Run() {
  for (;;) {
    std::vector<std::shared_ptr<StreamFeed>> feeds;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return work_ || quit_; });
      if (quit_) return;
      work_ = false;
      std::erase_if(feeds_, [](const auto& f) { return f.expired(); });
      for (const auto& f : feeds_) {
        // Strong references keep the feeds alive through the round, while the lock is free for Add
        // and Wake.
        if (auto feed = f.lock()) feeds.push_back(std::move(feed));
      }
    }
    // Round robin, a chunk at a time, until every feed is full or done.
    for (bool rendered = true; rendered;) {
      rendered = false;
      // RenderOne stands left of the || so that it runs for every feed; the other way round, one
      // success would skip the rest.
      for (const auto& feed : feeds) rendered = feed->RenderOne() || rendered;
    }
  }
}

}  // namespace fl
