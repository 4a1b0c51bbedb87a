#include "BesideWork.h"

#include <QCoreApplication>
#include <vector>

namespace tw {

namespace {

// The works started, for the application's end to wait for. Each work lives
// as long as the program (its owner never frees it), so that a thread still
// running when the program ends without its application object ends with it.
std::vector<BesideWork*>& started() {
    static std::vector<BesideWork*> works;
    return works;
}

void waitForAll() {
    for (BesideWork* w : started()) w->wait();
}

}  // namespace

void BesideWork::start(void (*work)()) {
    {
        std::lock_guard<std::mutex> lock(m_);
        if (started_) return;
        started_ = true;
        thread_ = std::thread(work);
    }
    if (started().empty()) qAddPostRoutine(waitForAll);
    started().push_back(this);
}

void BesideWork::wait() {
    std::lock_guard<std::mutex> lock(m_);
    if (thread_.joinable()) thread_.join();
}

}  // namespace tw
