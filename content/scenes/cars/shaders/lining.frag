// The inside of a car's panels: as dark as car.frag makes a face that turns away.
void MAIN()
{
    FRAGCOLOR = vec4(0.0, 0.0, 0.0, 1.0);
}
