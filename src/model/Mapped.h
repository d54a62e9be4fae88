// Memory the analysis takes straight from the system and gives back whole
// when it is done. The allocator would keep large freed blocks for later
// (on a worker thread in an arena of its own), so a long search would leave
// the program that much larger; mapped pages leave with the unmap. Fresh
// pages read as zeros, and only the pages touched count as resident.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/Pages.h"

namespace sol {

// A fixed number of elements, zero at first.
template <typename T>
class MappedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    MappedArray() = default;
    explicit MappedArray(std::size_t count) : count_(count)
    {
        if (count == 0)
            return;
        void* p = mapPages(bytes());
        if (p == nullptr)
            throw std::bad_alloc();
        data_ = static_cast<T*>(p);
    }
    ~MappedArray() { release(); }
    MappedArray(MappedArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), count_(std::exchange(other.count_, 0))
    {
    }
    MappedArray& operator=(MappedArray&& other) noexcept
    {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }
    MappedArray(const MappedArray&) = delete;
    MappedArray& operator=(const MappedArray&) = delete;

    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    std::size_t size() const { return count_; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t bytes() const { return count_ * sizeof(T); }

private:
    void release()
    {
        if (data_ != nullptr)
            unmapPages(data_, bytes());
        data_ = nullptr;
        count_ = 0;
    }

    T* data_ = nullptr;
    std::size_t count_ = 0;
};

// A stack that grows by doubling into fresh mappings.
template <typename T>
class MappedStack {
public:
    void push_back(const T& value)
    {
        if (size_ == room_.size()) {
            MappedArray<T> larger(room_.size() == 0 ? 4096 : 2 * room_.size());
            if (size_ > 0)
                std::memcpy(larger.data(), room_.data(), size_ * sizeof(T));
            room_ = std::move(larger);
        }
        room_[size_++] = value;
    }
    void pop_back() { --size_; }
    T& back() { return room_[size_ - 1]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }

private:
    MappedArray<T> room_;
    std::size_t size_ = 0;
};

}  // namespace sol
