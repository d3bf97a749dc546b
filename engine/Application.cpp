/*
 * Remembers the newest `Application`; destroying an older one leaves the newer one current.
 */
#include "engine/Application.h"

namespace engine {
namespace {

Application* gCurrent = nullptr;

}  // namespace

Application::Application() {
    gCurrent = this;
}

Application::~Application() {
    if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::current() {
    return gCurrent;
}

}  // namespace engine
