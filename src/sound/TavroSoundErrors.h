/*
 * Builds the messages of the two effect errors by putting the effect's id into a template. For the
 * id "hit", the first reads "Sound effect [hit] was not found!".
 */
#pragma once
// The errors of a request for an effect that cannot play.

#include <stdexcept>
#include <string>

namespace dvk {

class TavroSoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

protected:
    // Static, because it runs before the base class is constructed. The search resumes behind the
    // inserted id, so an id that itself contains %ID% is not expanded again and the loop ends.
    static std::string fill(std::string text, const std::string& id) {
        for (auto at = text.find("%ID%"); at != std::string::npos;
             at = text.find("%ID%", at + id.size()))
            text.replace(at, 4, id);
        return text;
    }
};

class TavroSoundFXNotFoundError : public TavroSoundError {
public:
    explicit TavroSoundFXNotFoundError(const std::string& id)
        : TavroSoundError(fill("Sound effect [%ID%] was not found!", id)) {}
};

class TavroSoundFXStillLoadingError : public TavroSoundError {
public:
    explicit TavroSoundFXStillLoadingError(const std::string& id)
        : TavroSoundError(
              fill("Sound effect [%ID%] was requested before it was fully loaded!", id)) {}
};

}  // namespace dvk
