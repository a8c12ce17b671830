#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    try {
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception &error) {
        Application->ShowException(error);
    }
    return 0;
}
