// Only packed, never played.
int main() { return 0; }
