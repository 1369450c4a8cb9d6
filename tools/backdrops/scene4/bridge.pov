// Backdrop 4: the stone tower of a suspension bridge, seen from the raised
// promenade, with the main cables, the hangers and the diagonal stays fanning
// down from the tower top.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 6 }

// a low golden-hour sun from the left and a little behind the camera
#declare Sun = <-0.80, 0.30, -0.46>;

camera {
  perspective
  location <1.2, 6.6, -74>
  look_at  <-1.5, 44, 0>
  right x
  up y
  angle 62
}

light_source {
  Sun * 100000
  color rgb <2.05, 1.42, 0.78>
  area_light <2200, 0, 0>, <0, 0, 2200>, 4, 4
  adaptive 1
  circular orient
}
// Blue fill from the open sky so the shaded faces are not black.
light_source { <3000, 4000, 2500> color rgb <0.16, 0.20, 0.30> shadowless }

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <1.00, 0.76, 0.50>]
      [0.12 color rgb <0.62, 0.66, 0.80>]
      [0.45 color rgb <0.18, 0.38, 0.76>]
      [1.00 color rgb <0.08, 0.22, 0.60>]
    }
  }
  pigment {
    wrinkles
    turbulence <0.6, 0.25, 0.6>
    octaves 7 omega 0.55 lambda 2.3
    color_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.46 color rgbt <1, 1, 1, 1>]
      [0.60 color rgbt <1.0, 0.86, 0.66, 0.45>]
      [0.75 color rgbt <1.0, 0.78, 0.58, 0.12>]
      [1.00 color rgbt <0.80, 0.62, 0.62, 0.05>]
    }
    scale <0.55, 0.12, 0.55>
    translate <0.3, 0, 0.1>
  }
}

fog {
  fog_type 2
  distance 900
  color rgb <0.92, 0.80, 0.66>
  fog_offset 25
  fog_alt 60
}

// ---------------------------------------------------------------- stone
#declare StoneBase = pigment {
  granite
  color_map {
    [0.0 color rgb <0.64, 0.56, 0.46>]
    [0.5 color rgb <0.72, 0.64, 0.53>]
    [1.0 color rgb <0.58, 0.51, 0.43>]
  }
  scale 1.6
}
// Each block a slightly different shade.
#declare BlockShade = pigment {
  cells
  color_map {
    [0.0 color rgb <0.78, 0.76, 0.74>]
    [0.5 color rgb <1.00, 0.97, 0.93>]
    [1.0 color rgb <1.16, 1.08, 0.98>]
  }
  scale <2.4, 0.9, 1.2>
}
// rain streaks running down from the ledges, and grime low on the piers
#declare Weather = pigment {
  bozo
  turbulence <0.2, 0.05, 0.2>
  octaves 4
  color_map {
    [0.00 color rgbt <0.34, 0.31, 0.27, 0.35>]
    [0.35 color rgbt <0.50, 0.46, 0.40, 0.80>]
    [0.55 color rgbt <1, 1, 1, 1>]
    [1.00 color rgbt <1, 1, 1, 1>]
  }
  scale <0.7, 9, 0.7>
}
#declare Grime = pigment {
  gradient y
  turbulence 0.3
  color_map {
    [0.00 color rgbt <0.30, 0.28, 0.24, 0.30>]
    [0.25 color rgbt <0.45, 0.42, 0.37, 0.75>]
    [0.45 color rgbt <1, 1, 1, 1>]
    [1.00 color rgbt <1, 1, 1, 1>]
  }
  scale 60 translate -8 * y
}
#declare StoneBase = pigment {
  granite
  color_map {
    [0.0 color rgb <0.64, 0.56, 0.46>]
    [0.5 color rgb <0.72, 0.64, 0.53>]
    [1.0 color rgb <0.58, 0.51, 0.43>]
  }
  scale 1.6
}
// Each block a slightly different shade.
#declare BlockShade = pigment {
  cells
  color_map {
    [0.0 color rgb <0.78, 0.76, 0.74>]
    [0.5 color rgb <1.00, 0.97, 0.93>]
    [1.0 color rgb <1.16, 1.08, 0.98>]
  }
  scale <2.4, 0.9, 1.2>
}
#declare Weather = pigment {
  gradient y
  turbulence <0.08, 0.5, 0.08>
  octaves 5
  color_map {
    [0.0 color rgbt <0.30, 0.28, 0.25, 0.55>]
    [0.3 color rgbt <0.45, 0.42, 0.38, 0.85>]
    [0.7 color rgbt <1, 1, 1, 1>]
    [1.0 color rgbt <0.40, 0.37, 0.33, 0.75>]
  }
  scale <2, 18, 2>
}
#declare Stone = texture {
  pigment {
    brick
    pigment { color rgb <0.40, 0.36, 0.31> }
    pigment { average pigment_map { [1 StoneBase] [1 BlockShade] } }
    brick_size <2.4, 0.9, 1.2>
    mortar 0.06
  }
  normal {
    average normal_map {
      [1 brick normal { granite 0.0 } normal { granite 0.25 scale 0.3 } brick_size <2.4, 0.9, 1.2> mortar 0.06]
      [1 granite 0.35 scale 0.25]
    }
  }
  finish { diffuse 0.85 ambient 0.0 specular 0.03 roughness 0.2 }
}
texture { pigment { Weather } finish { diffuse 0.85 ambient 0 } }
texture { pigment { Grime } finish { diffuse 0.85 ambient 0 } }

// ---------------------------------------------------------------- tower
// The tower face is at z = -7; two pointed arches carry the roadways through it.
#declare TW = 23;      // half width
#declare TD = 7;       // half depth
#declare TH = 84;      // height of the top cornice above the roadway

#macro PointedArch(cx, halfw, spring, depth)
  // Two circles of radius 2*halfw centred on the opposite springing points.
  union {
    box { <cx - halfw, -20, -depth>, <cx + halfw, spring, depth> }
    intersection {
      cylinder { <cx + halfw, spring, -depth>, <cx + halfw, spring, depth>, 2 * halfw }
      cylinder { <cx - halfw, spring, -depth>, <cx - halfw, spring, depth>, 2 * halfw }
      box { <cx - halfw, spring, -depth>, <cx + halfw, spring + 3 * halfw, depth> }
    }
  }
#end

#declare Tower = union {
  difference {
    union {
      box { <-TW, -40, -TD>, <TW, TH - 6, TD> }
      // stepped buttresses at the outer edges and around the centre pier
      box { <-TW - 1.4, -40, -TD - 1.4>, <-TW + 5, 46, TD + 1.4> }
      box { < TW - 5, -40, -TD - 1.4>, < TW + 1.4, 46, TD + 1.4> }
      box { <-4.2, -40, -TD - 1.4>, <4.2, 46, TD + 1.4> }
      // cornice bands
      box { <-TW - 1.6, 46, -TD - 1.6>, <TW + 1.6, 47.6, TD + 1.6> }
      box { <-TW - 1.8, TH - 6, -TD - 1.8>, <TW + 1.8, TH - 4.2, TD + 1.8> }
      box { <-TW - 0.8, TH - 4.2, -TD - 0.8>, <TW + 0.8, TH, TD + 0.8> }
      box { <-TW - 1.4, TH, -TD - 1.4>, <TW + 1.4, TH + 0.8, TD + 1.4> }
    }
    PointedArch(-12.9, 7.0, 34, 20)
    PointedArch( 12.9, 7.0, 34, 20)
    // recessed blind panels above the arches, pointed like them
    object { PointedArch(-12.9, 5.2, 60, 1) translate <0, 0, -TD - 0.2> }
    object { PointedArch( 12.9, 5.2, 60, 1) translate <0, 0, -TD - 0.2> }
    box { <-18.1, 49, -TD - 2>, <-7.7, 60, -TD + 0.8> }
    box { <  7.7, 49, -TD - 2>, < 18.1, 60, -TD + 0.8> }
  }
  texture { Stone }
}
object { Tower }

// saddle housings on top where the cables rest
#declare CableX = array[4] { -19.5, -6.0, 6.0, 19.5 }
#for (i, 0, 3)
  box { <CableX[i] - 1.3, TH + 0.8, -4>, <CableX[i] + 1.3, TH + 2.6, 4> texture { Stone } }
#end

// ---------------------------------------------------------------- steel
#declare Steel = texture {
  pigment { color rgb <0.30, 0.29, 0.27> }
  finish { diffuse 0.7 specular 0.35 roughness 0.03 ambient 0 }
}
#declare Cable = texture {
  pigment { color rgb <0.36, 0.30, 0.24> }
  finish { diffuse 0.75 specular 0.5 roughness 0.02 metallic 0.3 ambient 0 }
}

#declare SagY = function(zz) { 9 + (TH + 2.2 - 9) * pow(max(0, 1 - abs(zz) / 260), 2) }

// main cables: sphere sweeps along the parabola, front and back spans
#for (i, 0, 3)
  sphere_sweep {
    cubic_spline 24,
    #for (k, -1, 22)
      <CableX[i], SagY(-260 + 13 * k), -260 + 13 * k>, 0.55
    #end
    texture { Cable }
  }
  sphere_sweep {
    cubic_spline 24,
    #for (k, -1, 22)
      <CableX[i], SagY(260 - 13 * k), 260 - 13 * k>, 0.55
    #end
    texture { Cable }
  }
#end

// vertical hangers from the main cables to the deck edge, thin (hangers 5 cm, stays 6.5 cm) so
// they do not fight the board's grid and the pieces' thin shapes; the walker stands where the
// near side's last few were left out, so none of them runs across the foreground
#for (i, 0, 3)
  #for (k, 1, 52)
    #declare Zh = -9 - 5 * (k - 1);
    #if (Zh > -52 | Zh < -80)
    cylinder { <CableX[i], 0.5, Zh>, <CableX[i], SagY(Zh), Zh>, 0.05 texture { Cable } }
    #end
    cylinder { <CableX[i], 0.5, -Zh>, <CableX[i], SagY(-Zh), -Zh>, 0.05 texture { Cable } }
  #end
#end

// diagonal stays fanning from the tower top to the deck; on the near side only those
// that land ahead of the walker, so no cage of wires crosses the lower half of the view
#for (i, 0, 3)
  #for (k, 1, 15)
    #declare Zs = -9 - 9.2 * k;
    #if (k <= 5)
    cylinder { <CableX[i], TH - 1, -TD>, <CableX[i], 0.8, Zs>, 0.065 texture { Cable } }
    #end
    cylinder { <CableX[i], TH - 1, TD>, <CableX[i], 0.8, -Zs>, 0.065 texture { Cable } }
  #end
#end

// ---------------------------------------------------------------- deck
// road deck and stiffening trusses along the cable planes
#declare Deck = union {
  box { <-23, -2.5, -400>, <23, 0, 400> }
  #for (i, 0, 3)
    box { <CableX[i] - 0.35, 0, -400>, <CableX[i] + 0.35, 0.9, 400> }
    #for (k, -80, 80)
      cylinder { <CableX[i], 0.9, 5 * k>, <CableX[i], 5.2, 5 * k + 2.5>, 0.12 }
      cylinder { <CableX[i], 0.9, 5 * k + 5>, <CableX[i], 5.2, 5 * k + 2.5>, 0.12 }
    #end
    box { <CableX[i] - 0.3, 5.1, -400>, <CableX[i] + 0.3, 5.5, 400> }
  #end
  texture { Steel }
}
object { Deck }

// the raised wooden promenade in the middle
#declare Planks = texture {
  pigment {
    gradient x
    color_map {
      [0.00 color rgb <0.16, 0.11, 0.07>]
      [0.06 color rgb <0.46, 0.34, 0.23>]
      [0.50 color rgb <0.52, 0.39, 0.27>]
      [0.94 color rgb <0.43, 0.32, 0.21>]
      [1.00 color rgb <0.16, 0.11, 0.07>]
    }
    scale 0.28
    warp { turbulence <0.02, 0, 0.6> }
  }
  normal { wood 0.25 scale <0.05, 0.05, 3> }
  finish { diffuse 0.8 specular 0.06 ambient 0 }
}
box { <-4.4, 4.6, -400>, <4.4, 5.1, 400> texture { Planks } }
// promenade railings
#for (s, -1, 1, 2)
  union {
    cylinder { <4.1 * s, 6.15, -400>, <4.1 * s, 6.15, 400>, 0.06 }
    cylinder { <4.1 * s, 5.65, -400>, <4.1 * s, 5.65, 400>, 0.03 }
    #for (k, -60, 20)
      cylinder { <4.1 * s, 5.1, 2.2 * k>, <4.1 * s, 6.15, 2.2 * k>, 0.04 }
    #end
    texture { Steel }
  }
  // old street lamps along the walk
  #for (k, 1, 6)
    union {
      cylinder { <4.0 * s, 5.1, -66 + 20 * k>, <4.0 * s, 9.4, -66 + 20 * k>, 0.08 }
      sphere { <4.0 * s, 9.55, -66 + 20 * k>, 0.2 }
      cone { <4.0 * s, 9.7, -66 + 20 * k>, 0.26, <4.0 * s, 9.95, -66 + 20 * k>, 0.02 }
      texture { Steel }
    }
  #end
#end

// ---------------------------------------------------------------- far shore
// a hazy skyline beyond the tower, seen through the arches and beside it
#declare R = seed(4242);
#for (k, 0, 90)
  #declare Xb = -900 + 20 * k + 10 * rand(R);
  #declare Hb = 18 + 70 * pow(rand(R), 2) + 40 * (abs(Xb) < 300 ? rand(R) : 0);
  #declare Wb = 10 + 14 * rand(R);
  box {
    <Xb, -40, 900 + 200 * rand(R)>, <Xb + Wb, Hb, 1150>
    texture {
      pigment {
        gradient y
        color_map { [0 color rgb <0.55, 0.55, 0.55>] [1 color rgb <0.75, 0.72, 0.68>] }
        scale Hb + 40 translate -40 * y
      }
      finish { diffuse 0.8 ambient 0.05 }
    }
  }
#end
plane { y, -12 pigment { color rgb <0.25, 0.35, 0.40> } finish { diffuse 0.6 reflection 0.2 } }
