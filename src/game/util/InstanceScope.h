#pragma once
// Where the single instances of one run live. A scope made by a run (the
// program, or one test) holds every instance made while it is the innermost
// live scope, and ends them, newest first, when it ends; so a test that makes
// its own scope starts from fresh managers and leaves none behind. Without a
// scope the instances live in a process-wide one, as long as the program.

#include <functional>
#include <typeindex>
#include <vector>

namespace dvk {

class InstanceScope {
public:
    InstanceScope();
    ~InstanceScope();
    InstanceScope(const InstanceScope&) = delete;
    InstanceScope& operator=(const InstanceScope&) = delete;

    // The innermost live scope (the process-wide one when none was made).
    static InstanceScope& active();

    void* find(std::type_index type) const;
    void put(std::type_index type, void* instance, void (*destroy)(void*));
    // Ends the instance of the type, when there is one.
    void erase(std::type_index type);
    // Ends every instance, newest first (an instance that a destructor makes
    // again is ended too).
    void clear();

    // The types with a live instance in this scope, however it was made: a
    // second one of a type is refused while the first lives.
    bool isLive(std::type_index type) const;
    void setLive(std::type_index type, bool live);

private:
    struct Entry {
        std::type_index type;
        void* instance;
        void (*destroy)(void*);
    };
    std::vector<Entry> entries_;
    std::vector<std::type_index> live_;
    InstanceScope* outer_ = nullptr;
    bool process_ = false;
    struct ProcessTag {};
    explicit InstanceScope(ProcessTag);
};

}  // namespace dvk
