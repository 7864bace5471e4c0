#pragma once
namespace fl::test {

// Keeps the software GL driver loaded to the end, so the leak checker can name (and excuse) the
// few allocations it keeps for the life of the process.
void PinGlDriver();

}  // namespace fl::test
