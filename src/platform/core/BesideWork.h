#pragma once
// Work of the program's start that nothing needs at once, such as loading
// the font configuration or the printing system's plug-in: it runs on a
// helper thread while the start goes on, and whoever first needs it waits
// for it. The application object's end waits for it too, before the toolkit
// takes down what the work uses, so a program that ends at once is sound.
// A work is made once and never freed (see BesideWork.cpp).
#include <mutex>
#include <thread>

namespace tw {

class BesideWork {
public:
    // Starts `work` on a helper thread, the first time only. Called on the
    // application's thread, once the application object is made and before
    // anything that uses what the work makes ready.
    void start(void (*work)());
    // Returns once the work has ended, at once where it never started.
    void wait();

private:
    std::mutex m_;
    std::thread thread_;
    bool started_ = false;
};

}  // namespace tw
