#include <cstdio>

int main() {
    std::puts("tollvale");
    return 0;
}
