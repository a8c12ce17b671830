#include "TApplication.h"
#include "Unit1.h"

#include <cstdlib>

int main(int argc, char *argv[])
{
    try {
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception &error) {
        // The box tells the user; the status tells a script or a launcher that the start failed.
        Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
