#include <iostream>

int main() {
    std::cout << "opentown\n";
    return 0;
}
