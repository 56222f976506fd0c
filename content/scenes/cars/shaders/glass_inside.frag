// The windows seen from inside, across the car: car.frag leaves that side black, and lets a share
// of what lies beyond it through.
void MAIN()
{
    FRAGCOLOR = vec4(0.0, 0.0, 0.0, opacity);
}
