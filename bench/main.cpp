#include "drive/driver.h"

#include <benchmark/benchmark.h>

// All benchmarks share one launch of the engine, so each destroys the objects that it made.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    Tumbletile::Driver driver;
    driver.Open({.launch = {.size = Tumbletile::PixelSize{.width = 1080, .height = 1920}}});
    driver.Start({});
    benchmark::RunSpecifiedBenchmarks();
    driver.Quit();
    return driver.TakeUncaught().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
