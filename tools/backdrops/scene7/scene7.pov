// Close, slanted look up into a wrought-iron lattice tower on a bright afternoon.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 6 }

#ifndef (CamX) #declare CamX = 140; #end
#ifndef (CamZ) #declare CamZ = 112; #end
#ifndef (LookX) #declare LookX = 0; #end
#ifndef (LookY) #declare LookY = 118; #end
#ifndef (LookZ) #declare LookZ = 0; #end
#ifndef (CamAngle) #declare CamAngle = 47; #end
#ifndef (SunX) #declare SunX = 4000; #end
#ifndef (SunZ) #declare SunZ = 4000; #end
#ifndef (Roll) #declare Roll = -27; #end

#declare TowerRad = 1.6;
#declare TowerTex = texture {
  pigment { granite color_map { [0 rgb <0.30, 0.17, 0.10>] [1 rgb <0.40, 0.25, 0.15>] } scale 0.7 }
  normal { bumps 0.25 scale 0.15 }
  finish { ambient rgb <0.20, 0.24, 0.32> diffuse 0.75 specular 0.3 roughness 0.02 }
}
#declare DeckTex = texture {
  pigment { color rgb <0.36, 0.22, 0.13> }
  finish { ambient rgb <0.20, 0.24, 0.32> diffuse 0.75 specular 0.2 roughness 0.04 }
}

#include "tower.inc"
object { Tower }

camera {
  perspective
  location <CamX, 1.7, CamZ>
  sky vrotate(y, <0, 0, Roll>)
  look_at <LookX, LookY, LookZ>
  angle CamAngle
  right x up y
}

// warm afternoon sun from over the right shoulder
light_source { <SunX, 3500, SunZ> color rgb <1.5, 1.3, 1.05> }
light_source { <3000, 2000, -2000> color rgb <0.18, 0.22, 0.32> shadowless }

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.0 rgb <0.55, 0.68, 0.88>]
      [0.25 rgb <0.22, 0.42, 0.78>]
      [0.7 rgb <0.06, 0.20, 0.58>]
      [1.0 rgb <0.04, 0.14, 0.48>]
    }
  }
  // faint high cirrus
  pigment {
    wrinkles turbulence 0.9 octaves 6
    color_map {
      [0.00 rgbt <1, 1, 1, 1>]
      [0.55 rgbt <1, 1, 1, 1>]
      [1.00 rgbt <0.95, 0.96, 1.0, 0.55>]
    }
    scale <0.5, 0.04, 0.12>
    rotate y * 35
  }
  pigment {
    bozo
    turbulence 0.55 octaves 7 omega 0.6 lambda 2.4
    color_map {
      [0.00 rgbt <1, 1, 1, 1>]
      [0.46 rgbt <1, 1, 1, 1>]
      [0.60 rgbt <0.97, 0.97, 0.96, 0.45>]
      [0.68 rgbt <1.0, 1.0, 0.98, 0.0>]
      [0.82 rgbt <0.88, 0.89, 0.92, 0.0>]
      [1.00 rgbt <0.62, 0.66, 0.75, 0.0>]
    }
    scale <0.15, 0.15, 0.15>
    translate <1, 0, 9>
  }
}
