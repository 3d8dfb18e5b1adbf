// Only one copy of the game runs per user: a lock file in the user's
// runtime folder, which a crashed run's process no longer holds.
#pragma once

#include <QLockFile>
#include <memory>

namespace quarrion {

class SingleInstance {
public:
    // lockPath empty: $XDG_RUNTIME_DIR (or the temp folder)/quarrion.lock.
    explicit SingleInstance(const QString& lockPath = QString());
    bool IsFirst() const { return first_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace quarrion
