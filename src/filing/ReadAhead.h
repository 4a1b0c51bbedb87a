#pragma once
// The rows of a filing run read ahead of it on a thread of their own: while
// the run checks, builds and writes the records of one row, the next rows
// are stepped and read into items. The first rows of a filer are read in the
// run's own thread as it takes them, so that a filer of a few rows costs no
// thread; the rest of a larger one is read ahead. The run takes the items in
// the order they were read, each once. What the reading threw is thrown to
// the run where the run reaches it, after every item read before it, so a
// run stops at the same row, with the same error, as one that reads each row
// as it goes; what was read beyond a stop is dropped unseen.
//
// The reading thread holds the lock of the connection it reads while it
// reads an item: whoever else uses that connection while the items are read
// (the run's count of a filer's rows for its progress window) takes the lock
// too. The connection is used by no one else: the object ends the reading,
// and waits for it, before it is gone, whether the run went on or stopped.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tw::filing {

template <class Item>
class ReadAhead {
public:
    // `read` fills the item it is given with the next row and returns true,
    // or returns false at the end (the item is then not taken). Items are
    // reused once taken: `read` fills one that may hold an earlier row, so
    // that its texts keep their buffers.
    ReadAhead(std::mutex& connection, std::function<bool(Item&)> read)
        : connection_(connection), read_(std::move(read)), items_(1) {}
    ~ReadAhead() {
        if (!thread_.joinable()) return;
        stop_.store(true);
        wake();
        thread_.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next item, nullptr after the last; it stays as it is until the
    // next call. What the reading threw is thrown here in the place of the
    // item it would have been.
    Item* next() {
        if (!thread_.joinable()) {
            // The first rows are read in the run's own thread, one at a
            // time: a filer of a few rows costs no thread.
            if (inlineEnded_) return nullptr;
            if (inlineRead_ < InlineRows) {
                inlineEnded_ = true;
                if (!read_(items_[0])) return nullptr;
                inlineEnded_ = false;
                ++inlineRead_;
                return &items_[0];
            }
            // The items of the reading ahead are made only for a filer that
            // has that many rows.
            items_.resize(Capacity);
            thread_ = std::thread([this] { readAll(); });
        }
        if (holding_) {
            holding_ = false;
            const std::size_t taken = tail_.load(std::memory_order_relaxed) + 1;
            tail_.store(taken);
            if (readerWaits_.load() && capacity() - (head_.load() - taken) >= Batch) wake();
        }
        const std::size_t t = tail_.load(std::memory_order_relaxed);
        if (head_.load() == t && !ended_.load()) {
            // Woken for a batch of items, not for each one.
            std::unique_lock<std::mutex> lock(m_);
            runWaits_.store(true);
            cv_.wait(lock, [&] { return head_.load() - t >= Batch || ended_.load(); });
            runWaits_.store(false);
        }
        // Read again: an end seen above may follow the last item.
        if (head_.load() == t) {
            if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
            return nullptr;
        }
        holding_ = true;
        return &items_[t % capacity()];
    }

private:
    void readAll() {
        const std::size_t n = capacity();
        for (std::size_t h = 0;; ++h) {
            if (h - tail_.load() == n) {
                std::unique_lock<std::mutex> lock(m_);
                readerWaits_.store(true);
                cv_.wait(lock, [&] { return n - (h - tail_.load()) >= Batch || stop_.load(); });
                readerWaits_.store(false);
            }
            if (stop_.load()) break;
            bool more = false;
            try {
                std::lock_guard<std::mutex> use(connection_);
                more = read_(items_[h % n]);
            } catch (...) {
                error_ = std::current_exception();
            }
            if (!more) break;
            head_.store(h + 1);
            if (runWaits_.load() && h + 1 - tail_.load() >= Batch) wake();
        }
        ended_.store(true);
        wake();
    }

    // Wakes the side that waits. Taking the lock orders the wake after the
    // other side's last look at the counters, so that it cannot be missed.
    void wake() {
        std::lock_guard<std::mutex> lock(m_);
        cv_.notify_all();
    }

    // Items at most read and not yet taken; each side, once it waits for
    // the other, is woken when a batch of items or of room is ready: a wake
    // for every item would cost more than the item.
    static constexpr std::size_t Capacity = 1024, Batch = 256;
    // Rows read in the run's thread before the reading thread starts.
    static constexpr std::size_t InlineRows = 1024;
    std::size_t capacity() const { return items_.size(); }

    std::mutex& connection_;
    std::function<bool(Item&)> read_;
    std::vector<Item> items_;
    // Items read and items taken, counted from the start; the reading thread
    // fills item head % capacity only while fewer than capacity are untaken.
    std::atomic<std::size_t> head_{0}, tail_{0};
    std::atomic<bool> ended_{false}, stop_{false};
    std::atomic<bool> runWaits_{false}, readerWaits_{false};
    std::exception_ptr error_;  // set before ended_, read after it
    bool holding_ = false;      // the run holds the item at tail
    std::size_t inlineRead_ = 0;
    bool inlineEnded_ = false;  // the reading in the run's thread ended or threw
    std::mutex m_;
    std::condition_variable cv_;
    std::thread thread_;
};

}  // namespace tw::filing
