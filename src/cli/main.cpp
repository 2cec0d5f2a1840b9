#include <cstdio>

int main() {
  std::fputs("usage: quillan-cli COMMAND ...\n", stderr);
  return 2;
}
