// Desktop shell: the only place that reads argv or the environment.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("tower: the game shell is not built yet");
    return 0;
}
