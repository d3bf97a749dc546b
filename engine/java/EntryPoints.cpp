/*
 * Converts strings through JNI when there is an env, and otherwise through the thread's newest
 * frame, where a `jstring` is really a pointer to a `String`. Frames form a stack through
 * `_outer`, so calls can nest.
 */
#include "engine/java/EntryPoints.h"

#include <cassert>
#include <utility>

#include "engine/java/Jni.h"

namespace engine {
namespace {

thread_local EntryPointFrame* gNewestFrame = nullptr;

}  // namespace

std::string fromJavaString(JNIEnv* env, jstring string) {
    if (!string) return {};
    return env ? jni::readString(env, string) : EntryPointFrame::textOf(string);
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    return env ? jni::newString(env, text) : EntryPointFrame::newString(text);
}

EntryPointFrame::EntryPointFrame() : _outer(std::exchange(gNewestFrame, this)) {}

EntryPointFrame::~EntryPointFrame() {
    gNewestFrame = _outer;
}

jstring EntryPointFrame::newString(std::string_view text) {
    assert(gNewestFrame && "call entry points through callEntryPoint");
    // Growing a deque at its end leaves the earlier strings, already handed out as pointers, in
    // place.
    String& string = gNewestFrame->_strings.emplace_back();
    string.text = text;
    return &string;
}

const std::string& EntryPointFrame::textOf(jstring string) {
    return static_cast<String*>(string)->text;
}

}  // namespace engine
