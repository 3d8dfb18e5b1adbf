// Does nothing: the program ends at once with exit status zero.
int main(){}
