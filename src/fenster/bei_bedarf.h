#pragma once
// A window that is built the first time it is needed and then lives to the end of the
// program: start-up builds only what it shows.

#include <functional>
#include <memory>

namespace verdalo {

template <typename T>
class BeiBedarf {
public:
    BeiBedarf() = default;
    explicit BeiBedarf(std::function<std::unique_ptr<T>()> bauen) : bauen_(std::move(bauen)) {}

    T* get() {
        if (!fenster_ && bauen_) fenster_ = bauen_();
        return fenster_.get();
    }
    T& operator*() { return *get(); }
    T* operator->() { return get(); }
    bool erstellt() const { return fenster_ != nullptr; }

private:
    std::function<std::unique_ptr<T>()> bauen_;
    std::unique_ptr<T> fenster_;
};

// What one window holds of another: a handle that builds it on first use.
template <typename T>
class Fensterzeiger {
public:
    Fensterzeiger() = default;
    Fensterzeiger(BeiBedarf<T>* quelle) : quelle_(quelle) {}  // NOLINT: a handle, used like a pointer

    explicit operator bool() const { return quelle_ != nullptr; }
    T* get() const { return quelle_ ? quelle_->get() : nullptr; }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }

private:
    BeiBedarf<T>* quelle_ = nullptr;
};

}  // namespace verdalo
