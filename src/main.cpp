#include <cstdio>

int main() {
    std::puts("glimmerglade");
    return 0;
}
